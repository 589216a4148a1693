/*
 * Advances a chain of awaited routines from the outermost inwards, and hands on an exception that
 * one of them kept.
 */
#include "platform/scene/Routine.h"

namespace nextstop {

const Wait* Routine::Resume() {
    promise_type& promise = handle_.promise();
    // When the inner routine ends, the outer one goes on at once; should it then await another,
    // that one starts within the same call.
    do {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) return wait;
        }
        handle_.resume();
    } while (promise.inner);
    return handle_.done() ? nullptr : &promise.wait;
}

void Routine::Rethrow() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace nextstop
