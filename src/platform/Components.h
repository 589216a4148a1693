#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterPlatformComponents(TypeRegistry& types);
/// Opens the services that must run from the first frame on. Throws when one of them cannot start.
void StartPlatformServices();

}  // namespace nextstop
