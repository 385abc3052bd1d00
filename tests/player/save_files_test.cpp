/*
 * Checks what the player's save files hold after a normal save, a killed one and a failed one, and
 * what a manager makes of damaged or outdated files. The usual cycle is to set fields on the
 * manager or write a record straight to its file, call Restart to load it in a new manager, then
 * compare. Restart does not save, so a test that wants its changes on disk calls SavePlayerData
 * first. The kill test forks the process, so that a save can die part way while the parent lives
 * on to load the result.
 */
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "base/files.h"
#include "base/json.h"
#include "player/profile_fixture.h"
#include "player/save/save_file.h"
#include "player/save/save_records.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SaveFiles : public ProfileFixture {
 protected:
  fs::path ProfilePath() const { return folder.Path() / "PlayerDecks1.dat"; }
  static PlayerData Saved() {
    return ProfileFile(1).Read<PlayerData>(SaveFile::IfUnreadable::Keep).value();
  }

  // Saves in another process, and kills that at its nth entry to or exit from a system call.
  // False when the save was over before.
  bool KillDuringSave(int step) {
    // The child gets a copy of the manager as it is now, so the parent's memory stays as it was
    // whatever the child does.
    const pid_t child = fork();
    if (child == 0) {
      ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
      // Stopping here lets the parent take hold before the save begins; step 0 therefore kills the
      // child before this save has written anything.
      raise(SIGSTOP);
      player->SavePlayerData();
      // Ends the child without exit handlers and without returning into the test, whose clean-up
      // belongs to the parent.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    // Each round lets the child run to its next entry or exit, so one system call takes two steps.
    for (int i = 0; i < step && WIFSTOPPED(status); ++i) {
      if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) break;
      waitpid(child, &status, 0);
    }
    if (!WIFSTOPPED(status)) return false;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
  }
};

// Gives every plain field a value that no other field has, or for a flag the one asked for.
void Scramble(auto& record, int trueFlag) {
  int number = 100;
  int flag = 0;
  record.Fields([&]<class T>(std::string_view key, T& field) {
    // Flags are numbered in the order of Fields. With one true at a time, two that were swapped
    // would show.
    if constexpr (std::same_as<T, bool>) field = flag++ == trueFlag;
    if constexpr (std::same_as<T, int>) field = ++number;
    // 2^60 + 1 needs 61 bits, more than a double holds exactly, so a detour through floating point
    // would lose the last one.
    if constexpr (std::same_as<T, std::int64_t>) field = (1LL << 60) + 1;
    if constexpr (std::same_as<T, std::string>) field = "¡" + std::string(key);
  });
}

TEST_F(SaveFiles, EveryFieldSurvivesLoadingAndSaving) {
  using enum ChosenSkill;
  for (int flag = 0; flag < 10; ++flag) {
    PlayerData profile;
    Scramble(profile, flag);
    profile.loginPassword = "";
    // The 300 characters of the second name need a length prefix of two bytes, as one byte reaches
    // only to 127.
    profile.ownedCustomDecks = {{{"Bows", "d1", "elf", {"arrow", "wolf", "arrow"}, 3, {12345}},
                                 {std::string(300, 'x'), "d2", "orc", {}, 0, Clock::LocalNow()}}};
    // Index 1 is the deck d2 of orc, which is why orc must be the current warlord after loading.
    profile.lastUsedDeck = 1;
    profile.ownedCardsData = {{{"arrow", 2, true}, {"wolf", 0, false}}};
    profile.ownedHeroesData = {{{"elf", 70, Second, Third, First, Second, "d1"},
                                {"orc", 1, Third, First, Second, Third, "d2"}}};
    profile.unlockedPracticeDecks = {"Orc (AI)"};
    profile.activeQuests = {{"PlayRanked3", 4, 5}, {"FirstBooster", 0, 1}};
    PlayerAdditionalData flags;
    Scramble(flags, flag);
    flags.shopTipSeenFlag = flags.playTipSeenFlag = flags.accountNameChosen = false;
    ProfileFile(1).Write(profile);
    FlagsFile(1).Write(flags);

    Restart();
    // With the files gone, what is compared below can only have been written by the save.
    ProfileFile(1).Delete();
    FlagsFile(1).Delete();
    player->SavePlayerData();

    EXPECT_EQ(ToJson(Saved()), ToJson(profile));
    EXPECT_EQ(ReadFile(ProfilePath()), nrbf::Serialize(profile));
    EXPECT_EQ(ReadFile(folder.Path() / "PlayerAdditionalData1.dat"), nrbf::Serialize(flags));
    EXPECT_EQ(player->currentHero()->cardScript, &orc);
    EXPECT_EQ(player->tempPlayerGems, profile.playerGems);
  }
}

TEST_F(SaveFiles, AKillAtAnyPointOfASaveLeavesTheOldOrTheNewProfile) {
  std::set<int> goldSeen;
  for (int step = 0, killed = true; killed; ++step) {
    ASSERT_LT(step, 1000) << "the save cannot be traced";
    // Each pass first puts 111 on disk. The 222 set next reaches the disk only through the child.
    player->playerGold = player->openedBoostersCount = 111;
    player->SavePlayerData();
    player->playerGold = player->openedBoostersCount = 222;
    killed = KillDuringSave(step);

    const LogCapture errors;
    Restart();
    EXPECT_THAT(errors.Lines(), testing::IsEmpty()) << "at step " << step;
    EXPECT_THAT(player->openedBoostersCount, testing::AnyOf(111, 222));
    // The last pass, whose save finished, is left out. So 111 and 222 must both come from killed
    // saves: some died before the new profile took its place and some after.
    if (killed) goldSeen.insert(player->playerGold);
  }
  EXPECT_THAT(goldSeen, ElementsAre(111, 222));
}

TEST_F(SaveFiles, AFullDiskKeepsTheOldProfile) {
  player->playerGold = 111;
  player->SavePlayerData();
  player->playerGold = 222;

  const LogCapture errors;
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Only the soft limit drops to 100 bytes. The hard one stays, so that the old limit can be
  // restored.
  const rlimit full{100, unlimited.rlim_max};
  // By default this signal ends the process when a file passes the limit. Ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  player->SavePlayerData();
  setrlimit(RLIMIT_FSIZE, &unlimited);

  EXPECT_TRUE(errors.Has("Cannot write"));
  EXPECT_EQ(Saved().playerGold, 111);
}

TEST_F(SaveFiles, AnUnreadableProfileIsSetAsideAndTheStarterProfileTakesItsPlace) {
  // Two rounds, because the second damaged file must get a number of its own and not replace the
  // first.
  for (const char* junk : {"first", "second"}) {
    ASSERT_FALSE(WriteFileAtomically(ProfilePath(), junk));
    Restart();
    EXPECT_EQ(player->playerGems, 200);
    EXPECT_EQ(player->playerGold, 20);
    player->SavePlayerData();
  }
  EXPECT_EQ(ReadFile(ProfilePath().concat(".unreadable1")), "first");
  EXPECT_EQ(ReadFile(ProfilePath().concat(".unreadable2")), "second");
}

TEST_F(SaveFiles, AnUnreadableFlagsFileIsSetAsideButAnUnreadableReferralFileIsKept) {
  const fs::path flags = folder.Path() / "PlayerAdditionalData1.dat";
  const fs::path referrals = folder.Path() / "PlayerData.dat";
  // Set and saved so that false after the restart shows that the flags started afresh.
  player->ratedGameFlag = true;
  player->SavePlayerData();
  ASSERT_FALSE(WriteFileAtomically(flags, "junk"));
  ASSERT_FALSE(WriteFileAtomically(referrals, "junk"));
  Restart();

  EXPECT_FALSE(player->ratedGameFlag);
  EXPECT_TRUE(player->referralData.empty());
  EXPECT_FALSE(fs::exists(flags));
  EXPECT_EQ(ReadFile(fs::path(flags).concat(".unreadable1")), "junk");
  EXPECT_EQ(ReadFile(referrals), "junk");
}

TEST_F(SaveFiles, TheLastUsedDeckCountsOnlyTheDecksThatAreWritten) {
  AddDeck("Leaderless", nullptr);
  AddDeck("First", &elf);
  // In memory Chosen is at index 2, but Leaderless is not written, so its index in the file is 1.
  // An unadjusted 2 would load Last.
  player->SetCurrentPlayerDeck(AddDeck("Chosen", &elf));
  AddDeck("Last", &elf);
  player->SavePlayerData();
  Restart();
  EXPECT_EQ(player->customDecks.size(), 3u);
  EXPECT_EQ(player->currentPlayerDeck()->deckName, "Chosen");
}

TEST_F(SaveFiles, WhatNoLongerExistsIsDroppedButADeckOfAnUnknownWarlordIsKept) {
  PlayerData profile;
  profile.ownedCustomDecks = {{{"Lost", "d1", "gone", {"wolf", "gone"}}, {"Bows", "d2", "elf"}}};
  // The entries for gone and token are dropped, and a count of -4 becomes 0. The wolf found in the
  // saved file below is not listed here, so it is added on the way.
  profile.ownedCardsData = {{{"gone", 1}, {"token", 1}, {"arrow", -4}}};
  profile.ownedHeroesData = {{{"gone"}, {"elf"}}};
  profile.activeQuests = {{"gone"}};
  ProfileFile(1).Write(profile);
  Restart();

  EXPECT_THAT(player->customDecks, ElementsAre(player->currentPlayerDeck()));
  EXPECT_THAT(player->ownedHeroCollection, ElementsAre(player->currentHero()));
  EXPECT_TRUE(player->activeQuests.empty());
  player->SavePlayerData();
  EXPECT_EQ(JsonText(ToJson(Saved().ownedCardsData.at(0))),
            R"({"cardID":"arrow","numberOfCopies":0,"isNewCard":false})");
  EXPECT_EQ(Saved().ownedCardsData.at(1).cardID, "wolf");
  EXPECT_EQ(Saved().ownedCardsData.size(), 2u);
  // The deck of the unknown warlord is missing from customDecks, yet it is written back unchanged
  // after the known one, its unknown card included.
  EXPECT_EQ(ToJson(Saved().ownedCustomDecks.at(1)), ToJson(profile.ownedCustomDecks[0]));
}

TEST_F(SaveFiles, OnlyTheLoadedProfileMarksCardsAsNew) {
  // The mark sits on the card itself, which outlives the manager, so loading must clear it as well
  // as set it.
  player->ownedCardsCollection.AddCard(&arrow, true);
  PlayerData another;
  another.ownedCardsData = {{{"wolf", 2, true}, {"arrow", 1, false}}};
  ProfileFile(1).Write(another);
  Restart();

  EXPECT_TRUE(wolf.isNew);
  EXPECT_FALSE(arrow.isNew);
}

TEST_F(SaveFiles, APasswordInAnOldFileMovesToTheCredentialStore) {
  const LogCapture log(LogLevel::Info);
  PlayerData profile;
  profile.loginName = "ana";
  profile.loginPassword = "hunter22";
  ProfileFile(1).Write(profile);
  // The first restart takes the password from the file, and the save writes the file without it.
  // The second can only find it in the credential store, as Restart clears the static details.
  Restart();
  player->SavePlayerData();
  Restart();

  EXPECT_EQ(GameStaticData::loginPassword, "hunter22");
  EXPECT_THAT(*ReadFile(ProfilePath()), Not(HasSubstr("hunter22")));
  EXPECT_FALSE(log.Has("hunter22"));
}

TEST_F(SaveFiles, ClearingDropsWarlordsAndDecksButKeepsReferrals) {
  for (const bool clearOnlineData : {false, true}) {
    player->SetCurrentHero(Own(elf));
    player->SetCurrentPlayerDeck(AddDeck("Bows", &elf));
    player->SetLoginData("ana", "hunter22");
    player->SavePlayerData();
    player->SaveReferralData("bea");

    const RoutineHandle clearing = player->Start(player->ClearLocalPlayerData(clearOnlineData));
    while (clearing.IsRunning()) {
      // Clearing runs as a routine over frames; a save asked for in between must not bring the
      // profile back.
      player->SavePlayerData();
      stage->BeginFrame(0.1f);
      stage->RunFrame();
    }

    EXPECT_TRUE(player->ownedHeroCollection.empty() && player->customDecks.empty());
    EXPECT_FALSE(player->currentHero() || player->currentPlayerDeck());
    EXPECT_FALSE(fs::exists(ProfilePath()));
    EXPECT_EQ(device->credentials.Password().empty(), clearOnlineData);
    EXPECT_EQ(player->hasOnlineAccount(), !clearOnlineData);
  }
  // Each of the two passes adds one bea; repeats are kept.
  EXPECT_THAT(player->referralData, ElementsAre("bea", "bea"));
}

TEST_F(SaveFiles, QuittingSavesOnlyOnceStartUpIsOver) {
  stage->RunQuitHooks();
  EXPECT_FALSE(fs::exists(ProfilePath()));
  player->enableSaveFlag = true;
  stage->RunQuitHooks();
  EXPECT_EQ(Saved().playerName, "Guest");
}

}  // namespace
}  // namespace sb
