/*
 * Feeds one input to the JSON reader as each of four reply types in turn, so that a text refused
 * as one type still reaches the others.
 */
#include "promotion/protocol/Replies.h"

#include "fuzz/FuzzedGame.h"
#include "promotion/protocol/JsonCustom.h"

namespace {

template <class... Replies>
void ReadAsEach(const std::string& text) {
    const auto tidy = [](auto reply) {
        if (reply) reply->CheckAndFixNullError();
    };
    (tidy(nextstop::Ostrana::JsonCustom::ToObject<Replies>(text)), ...);
}

}  // namespace

/// Any reply must be read or refused; nothing may be thrown.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    using namespace nextstop::Ostrana;
    // The driver outlives the input and gathers what is logged, so its log is emptied here or it
    // would grow with every input.
    nextstop::FuzzedGame().TakeLog();
    ReadAsEach<PromotResponseBodyPromotFlag, PromotResponseBodyOnPromotGames, PromotResponseBodyUnPromotGames,
               PromotResponseBodyAdditionPromotGames>({bytes, size});
    return 0;
}
