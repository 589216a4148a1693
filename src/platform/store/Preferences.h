#pragma once

#include "platform/reflect/Value.h"

/// The player's saved values. A write can be read at once; all the writes of a frame reach the disk together at its
/// end. Reading a key that is absent, or holds another kind of value, gives the fallback.
namespace nextstop::Preferences {

/// Reads the save now. Throws when another game is running on the data folder.
void Open();

/// The file, for messages.
std::filesystem::path Path();

/// False while the save cannot be read or written. Play goes on in memory, and is written as soon as the disk allows.
bool Saving();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
/// A whole number counts as a float.
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

/// For tools: a value of whatever kind, null when absent. Setting null removes the key.
Value Get(std::string_view key);
void Set(std::string_view key, const Value& value);

}  // namespace nextstop::Preferences
