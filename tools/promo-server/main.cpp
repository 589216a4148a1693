/*
 * Parses the options, starts a promotion server with the requested faults, and then either runs a
 * given command against it or serves until a signal arrives. The ending signals are blocked before
 * the server exists, and both ways of waiting take them with sigwait in the main thread. Errors
 * thrown on the way are printed to stderr and give exit status 1.
 */
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "promo-server/PromoServer.h"

namespace {

using promo::Fault;

const std::map<std::string, Fault> kFaults{
    {"stall", Fault::Stall},        {"truncated", Fault::Truncated},         {"huge", Fault::Huge},
    {"not-json", Fault::NotJson},   {"wrong-types", Fault::WrongTypes},      {"error", Fault::Error},
    {"wrong-md5", Fault::WrongMd5}, {"bad-picture", Fault::BadPicture},      {"unknown-game", Fault::UnknownGame},
    {"expired", Fault::Expired},    {"stall-half-way", Fault::StallHalfWay}, {"trickle", Fault::Trickle}};

/// The signals that end the serving. They are blocked in every thread and waited for in the main one.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    // SIGCHLD is in the set so that the end of the command wakes the wait in Run.
    for (const int signal : {SIGINT, SIGTERM, SIGCHLD}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Runs the command to its end, passing signals on to it, and gives its exit status.
int Run(std::vector<std::string> command, const sigset_t& signals) {
    std::vector<char*> arguments;
    // The pointers refer to the strings in command, which must not change until the spawn is done.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A child inherits the signal mask, so without this attribute the command would start with
    // Ctrl+C and SIGTERM blocked.
    posix_spawnattr_t unblocked;
    posix_spawnattr_init(&unblocked);
    posix_spawnattr_setflags(&unblocked, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, &unblocked, arguments.data(), environ);
    posix_spawnattr_destroy(&unblocked);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

    int status = 0;
    // The child is checked before each wait. If it ends between the two calls, the blocked SIGCHLD
    // stays pending and sigwait returns at once.
    for (int signal = 0; waitpid(child, &status, WNOHANG) == 0;) {
        sigwait(&signals, &signal);
        if (signal != SIGCHLD) kill(child, signal);
    }
    // A command killed by a signal is reported as shells do: SIGTERM, 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) try {
    promo::ServerOptions options;
    std::vector<std::pair<std::string, std::string>> faults;
    std::vector<std::string> command;
    std::string faultNames;
    for (const auto& [name, fault] : kFaults) faultNames += " " + name;

    CLI::App app("A promotion server on the loopback address, for development and tests.");
    app.add_option("--port", options.port, "The port; any free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--page-size", options.pageSize, "Games in a page of the further games")->check(CLI::Range(1, 1000));
    // The leading exclamation mark makes the flag store false.
    app.add_flag("!--disabled", options.promotionEnabled, "Tell the game not to promote");
    // Each --fault takes a single pair, so the words after it are not swallowed as more pairs.
    app.add_option("--fault", faults, "An endpoint's path or /media, and one of:" + faultNames)
        ->allow_extra_args(false);
    app.add_option("command", command, "After --, a game to run against the server, which ends with it");
    CLI11_PARSE(app, argc, argv);

    // Must come before the server is constructed, since threads inherit the mask of the one that
    // starts them.
    const sigset_t signals = BlockEndingSignals();
    promo::PromoServer server(options);
    for (const auto& [path, name] : faults) {
        if (!kFaults.contains(name)) throw std::runtime_error("no such fault: " + name + "; there are" + faultNames);
        server.SetFault(path, kFaults.at(name));
    }

    std::vector<std::string> settings;
    for (const auto& [key, value] : server.GameSettings())
        settings.insert(settings.end(), {"--set", key + "=" + value});
    if (!command.empty()) {
        // The settings go right after the program name, ahead of the command's own arguments:
        // "game -x" becomes "game --set key=value -x".
        command.insert(command.begin() + 1, settings.begin(), settings.end());
        return Run(command, signals);
    }
    fmt::print("Serving until Ctrl+C. Start the game with:\n{}\n", fmt::join(settings, " "));
    // Piped output is buffered, and the wait below would hold the text back.
    std::fflush(stdout);
    int signal = 0;
    // sigwait gives 0 on success, which becomes the exit status.
    return sigwait(&signals, &signal);
} catch (const std::exception& error) {
    fmt::print(stderr, "promo-server: {}\n", error.what());
    return 1;
}
