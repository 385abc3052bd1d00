// What each operation of the player-data manager makes of an answer that the back end ran but that
// holds no result: one from a function that returned nothing, and one from a function that failed
// on its own. For some operations that is a failure with an error to show, for some a failure with
// nothing to show, and for some no failure at all.
#include <fmt/format.h>

#include <fstream>

#include "battle/match_type.h"
#include "meta/events/displayed_event.h"
#include "net/connection.h"
#include "player/profile_fixture.h"
#include "protocol/records/pack_box.h"
#include "protocol/records/timed_event.h"
#include "server/call_context.h"
#include "server/functions/function_table.h"
#include "server/refusal.h"
#include "support/test_server.h"

namespace sb {
namespace {

enum class Reply { Nothing, ScriptError };
// Read by the handler when a call reaches the server, so the test sets it before starting an
// operation and leaves it alone until the answer is in.
Reply reply = Reply::Nothing;

// Stands behind every function in the table. Returning without touching the context is the answer
// that holds no result; Refuse makes it a function that failed on its own.
void Answer(CallContext&) {
  if (reply == Reply::ScriptError) Refuse("The script went wrong");
}

const char* const kFunctions[] = {"buyCard",
                                  "sellCard",
                                  "OnPlayerRegistered",
                                  "chooseClosedDeck",
                                  "payEventEntrance",
                                  "payRefreshClosedDecks",
                                  "onBattleEventStageFinished",
                                  "onRankedMatchOver",
                                  "openBooster",
                                  "createNewBox",
                                  "collectReferralGift",
                                  "collectTournamentReward"};

// Built on first use and kept for the whole run, because each fixture's server is given a pointer
// to it.
const FunctionTable& Functions() {
  static const FunctionTable table = [] {
    FunctionTable functions;
    for (const char* name : kFunctions) functions.Add(name, Answer);
    return functions;
  }();
  return table;
}

// Tells apart a failure that has an error to show, such as "error 1", from one that has none,
// "failed". An operation that reports ok reads "ok" even if an error came with it.
std::string Said(bool ok, const BackendError& error) {
  if (ok) return "ok";
  return error ? fmt::format("error {}", static_cast<int>(error.code)) : "failed";
}

// For operations that report only a code, so "failed" cannot occur here.
std::string Said(BackendErrorCode code) {
  return code == BackendErrorCode::Success ? "ok" : fmt::format("error {}", static_cast<int>(code));
}

class FunctionAnswers : public ProfileFixture {
 protected:
  using Heard = std::function<void(std::string)>;

  void SignIn() {
    connection->backend.Send(
        request::LoginWithDeviceId{.deviceId = device->Id(), .createAccount = true});
    Settle();
  }
  // Checks again after each poll, so a request that is sent while an earlier answer is being
  // handled is waited for as well.
  void Settle() {
    while (connection->backend.IsWaiting()) connection->Poll();
  }
  // How often the analytics have heard of the event so far.
  int Told(std::string_view event) const {
    // Reads the whole log afresh on each call; a file that cannot be opened counts as 0. The
    // quotes around the name keep it from matching inside a longer one.
    std::ifstream file(device->analytics.File());
    int count = 0;
    for (std::string line; std::getline(file, line);) {
      if (line.find(fmt::format("\"{}\"", event)) != std::string::npos) ++count;
    }
    return count;
  }

  // The profile that every operation of the table needs.
  void Prepare() {
    // Called anew before every run because the operations change the profile: a gift that was
    // taken, for example, has to be pending again for the next answer.
    player->SetCurrentHero(Own(elf));
    player->playerGems = 100;
    player->availableEventsList = {
        {std::make_shared<PlayerTimedEventData>(), std::make_shared<TimedEventMainData>()}};
    // Points at the only event in the list above.
    player->currentlySelectedEventIndex = 0;
    auto box = std::make_shared<PackBoxData>();
    box->itemCatalogId = "Pack";
    box->packsUnopened = 1;
    player->packBoxData = {box};
    player->pendingReferralGifts = {"a friend"};
    player->pendingTournamentRewards = {{.tournamentDataId = "a tournament"}};
  }

  // Declared before the connection, so the server is still there when the connection is destroyed.
  TestServer server{{.functions = &Functions()}};
  std::unique_ptr<Connection> connection = server.Connect();
};

TEST_F(FunctionAnswers, EachOperationGivesWhatItsAnswerWithoutAResultMeans) {
  SignIn();
  PlayerDataManager& p = *player;
  const auto done = [](const Heard& heard) {
    // Copies heard, since the function passed to run is a temporary that is gone before Settle
    // delivers the answer. A captured reference would dangle.
    return [heard](bool ok, const BackendError& error) { heard(Said(ok, error)); };
  };
  const struct {
    const char* operation;
    std::function<void(const Heard&)> run;
    const char* withNothing;
    const char* withScriptError;
  } cases[] = {
      {"BuyCard", [&](const Heard& heard) { p.BuyCard(&wolf, done(heard)); }, "failed", "failed"},
      {"SellCard", [&](const Heard& heard) { p.SellCard(&wolf, done(heard)); }, "failed", "failed"},
      {"SellBulkCard",
       [&](const Heard& heard) {
         p.SellBulkCard({{"wolf", 1}}, done(heard), false);
       },
       "failed", "failed"},
      // A grant that comes without a record granted nothing; a function's own error still fails.
      {"OnPlayerRegistered",
       [&](const Heard& heard) {
         p.OnPlayerRegistered([heard](bool ok, const BackendError& error, int packs) {
           heard(fmt::format("{}, {} granted", Said(ok, error), packs));
         });
       },
       "ok, 0 granted", "error 1, 0 granted"},
      {"ChooseClosedDeck", [&](const Heard& heard) { p.ChooseClosedDeck(0, done(heard)); }, "ok",
       "failed"},
      {"RefreshClosedDecksToChooseFrom",
       [&](const Heard& heard) { p.RefreshClosedDecksToChooseFrom(done(heard)); }, "failed",
       "failed"},
      {"PayEventEntrance", [&](const Heard& heard) { p.PayEventEntrance(done(heard)); }, "failed",
       "failed"},
      {"UpdateEventProgress",
       [&](const Heard& heard) { p.UpdateEventProgress(MatchType::EventAI, 1, done(heard)); },
       "failed", "failed"},
      {"SaveMatchResult",
       [&](const Heard& heard) {
         p.SaveMatchResult(
             MatchType::Ranked, 1, "",
             [heard](bool ok, const BackendError& error, const auto*) { heard(Said(ok, error)); });
       },
       "failed", "failed"},
      {"OpenBooster",
       [&](const Heard& heard) {
         // This callback has no status, only the pack's name and a number, so both answers look
         // alike: the name of the box set up in Prepare.
         p.OpenBooster(0, 0, [heard](const std::string& pack, int) { heard(pack); });
       },
       "Pack", "Pack"},
      // Where only the function's own error is a failure.
      {"OpenNewBox", [&](const Heard& heard) { p.OpenNewBox("", done(heard)); }, "ok", "error 1"},
      {"CollectReferralGift",
       [&](const Heard& heard) {
         p.CollectReferralGift("a friend", [&p, heard](BackendErrorCode code) {
           // Looks at the list from inside the callback, so the gift must already be gone by the
           // time success is reported.
           heard(Said(code) + (p.pendingReferralGifts.empty() ? ", taken" : ", kept"));
         });
       },
       "ok, taken", "error 1, kept"},
      // Taken without prizes, it is not told as collected.
      {"CollectTournamentReward",
       [&](const Heard& heard) {
         // The log keeps growing from run to run, so only a rise above this earlier count means
         // that this run was told.
         const int told = Told("collectTournamentReward");
         p.CollectTournamentReward(
             p.pendingTournamentRewards.at(0), [&, told, heard](BackendErrorCode code) {
               // told and heard are captured by value because they are gone by the time the answer
               // arrives; p belongs to the test and can be referred to.
               heard(Said(code) + (p.hasPendingTournamentRewards() ? ", kept" : ", taken") +
                     (Told("collectTournamentReward") > told ? ", told" : ""));
             });
       },
       "ok, taken", "error 1, kept"},
  };
  for (const auto& test : cases) {
    for (const Reply given : {Reply::Nothing, Reply::ScriptError}) {
      SCOPED_TRACE(fmt::format("{} {}", test.operation,
                               given == Reply::Nothing ? "given nothing" : "given an error"));
      Prepare();
      // Set before the run, since the server looks at it only when the call arrives.
      reply = given;
      std::vector<std::string> heard;
      test.run([&](std::string outcome) { heard.push_back(std::move(outcome)); });
      Settle();
      // Exactly one element is expected, so an operation that never calls back, or does so twice,
      // fails as well.
      EXPECT_THAT(heard, testing::ElementsAre(given == Reply::Nothing ? test.withNothing
                                                                      : test.withScriptError));
    }
  }
}

TEST_F(FunctionAnswers, TheRegistrationGrantRefusesAtOnceWhileSignedOut) {
  std::vector<std::string> heard;
  // There is neither SignIn nor Settle here: the callback has to run within the call itself, and
  // the check on IsWaiting shows that no request is left waiting.
  player->OnPlayerRegistered([&](bool ok, const BackendError& error, int packs) {
    heard.push_back(fmt::format("{}, {} granted", Said(ok, error), packs));
  });
  EXPECT_THAT(heard, testing::ElementsAre("failed, 0 granted"));
  EXPECT_FALSE(connection->backend.IsWaiting());
}

}  // namespace
}  // namespace sb
