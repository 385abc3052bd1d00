/*
 * Drives the relay through its clients in three settings: an in-process server on a virtual clock,
 * the same kind of server killed and started again, and the real server program in real time. On
 * the virtual clock, time passes and clients are polled when a test calls Run, so an exact wait
 * can be placed on either side of a limit. With the real program, tests wait for a condition
 * instead. Most tests compare a player's list of noted events with the exact list expected, so an
 * extra event fails them as much as a missing one.
 */
#include <csignal>
#include <thread>

#include "net/relay_view.h"
#include "protocol/relay_messages.h"
#include "server/relay/lobby_filter.h"
#include "support/function_test.h"
#include "support/log_capture.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A player on the relay who notes what they hear.
struct Guest : RelayListener {
  // The listener is set before Connect, so that a connection that fails at once is noted too.
  // Members are built in the order of their declaration, which is why faults stands before client,
  // and client before relay and view.
  Guest(const TestServer& server, const std::string& device, const std::string& version)
      : client(server.Connect(faults)), device(device) {
    id = client.SignIn(device);
    relay.listener = this;
    relay.Connect(version);
    view->On("Move", this, &Guest::Move);
  }

  // Notes the number of flags and the x of the place only. Number 1, two flags and a place of
  // (0.5, 0) give "1 2 0.5 from " and the sender's name, which on the relay is the id from signing
  // in.
  void Move(int number, const std::vector<bool>& flags, Vec2 place, const RelayPlayer& sender) {
    heard.push_back(fmt::format("{} {} {} from {}", number, flags.size(), place.x, sender.name));
  }
  // Replaced is told apart from other causes, since a newer connection of the same player gives
  // it, not a failure of the link.
  void OnDisconnected(DisconnectCause cause) override {
    heard.push_back(cause == DisconnectCause::Replaced ? "replaced" : "disconnected");
  }
  void OnFailedToConnect() override { heard.push_back("failed"); }
  void OnJoinRoomFailed(RoomRefusal reason) override { heard.push_back(EnumName(reason)); }
  void OnRandomJoinFailed() override { heard.push_back("no match"); }
  void OnPlayerJoined(const RelayPlayer& player) override { heard.push_back("+" + player.name); }
  void OnPlayerLeft(const RelayPlayer& player) override { heard.push_back("-" + player.name); }

  // Shared with the connection, so a test can cut or silence the link of this one guest while it
  // runs.
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  TestClient client;
  // Refers into client, and the relay and view hold this object's address, so a Guest has to stay
  // where it was built.
  RelayClient& relay = client.Relay();
  // Optional, so that a test can drop the view and its handlers while the guest stays in the room.
  std::optional<RelayView> view{std::in_place, relay, "Battle"};
  std::string device;
  std::string id;
  std::vector<std::string> heard;
};

// Guests and server share one virtual clock. Nothing that one guest sends is noted by another
// until Run polls them.
class Relay : public testing::Test {
 protected:
  // The reference stays good when more guests arrive, since adding at the end of a deque doesn't
  // move its elements. The Run lets the greeting finish before the guest is used.
  Guest& Arrive(const std::string& device, const std::string& version = "1.0") {
    Guest& guest = guests.emplace_back(server, device, version);
    Run();
    return guest;
  }

  // Goes in steps of 0.05 s, about four for the default 0.2 s, and polls every guest after each.
  // Small steps matter: one long jump would give the connections no chance to exchange signs of
  // life in between.
  void Run(double seconds = 0.2) {
    for (double passed = 0; passed < seconds; passed += 0.05) {
      clock.Advance(0.05);
      for (Guest& guest : guests) guest.client.connection->Poll();
    }
  }

  // Both requests go out before time moves, so the create has to come first for the join to find
  // the room.
  void Meet(const RoomOptions& options = {}) {
    ann.relay.CreateRoom("room", options);
    bob.relay.JoinRoom("room");
    Run();
  }

  // The name of the room found, after leaving it again.
  std::string Search(Guest& guest, const RoomSearch& search) {
    guest.relay.JoinRandomRoom(search);
    Run();
    // The name has to be read before the room is left. It stays empty if the search found nothing.
    const std::string name = guest.relay.InRoom() ? guest.relay.Room()->name : "";
    guest.relay.LeaveRoom();
    Run();
    return name;
  }

  VirtualClock clock;
  TestServer server;
  std::deque<Guest> guests;
  // Arrive uses the clock, the server and the deque, so both of these references must be declared
  // after them. They also make ann and bob guests 0 and 1 in each test.
  Guest& ann = Arrive("ann");
  Guest& bob = Arrive("bob");
};

TEST(LobbyFilter, ComparesListedPropertiesAndNothingElse) {
  // Only C0 is listed for the lobby, so a filter on C1 fails although the room has C1 = 1.
  const RoomOptions room{.properties = {{"C0", 5}, {"C1", 1}}, .lobbyProperties = {"C0"}};
  const std::pair<const char*, bool> filters[] = {{"", true},
                                                  {"C0 < 6 AND C0 > -7", true},
                                                  {"C0 < 5 AND C0 > 0", false},
                                                  {"C0<=5 AND C0>=5 AND C0!=4 AND C0=5", true},
                                                  {"C1 = 1", false}};
  for (const auto& [text, matches] : filters) {
    EXPECT_EQ(LobbyFilter::Parse(text).value().Matches(room), matches) << text;
  }
  // Each of these must be refused when parsed, not just match no room: missing parts, unknown
  // operators, OR, a number too large for 32 bits, and text left over after a number.
  for (const char* text : {" ", "C0", "C0 <", "C0 <> 1", "C0 < 1 AND", "C0 < 1 OR C0 > 1",
                           "C0 < 99999999999", "C0 < 1x", "C0 < 1; DROP TABLE players"}) {
    EXPECT_FALSE(LobbyFilter::Parse(text)) << text;
  }
}

TEST_F(Relay, CallsArriveInOrderWithTheirTrueSender) {
  Meet();
  // Takes the list and leaves it empty, so the checks below see calls only.
  EXPECT_THAT(std::exchange(ann.heard, {}), ElementsAre("+" + bob.id));
  EXPECT_THAT(bob.heard, IsEmpty());

  ann.view->CallAll("Move", 1, std::vector{true, false}, Vec2(0.5f, 0));
  // The caller hears its own call at once, before any Run, while bob's copy needs the polling
  // below.
  EXPECT_THAT(ann.heard, ElementsAre("1 2 0.5 from " + ann.id));
  ann.view->CallPlayer(ann.relay.OtherPlayers().at(0), "Move", 2, std::vector<bool>{}, Vec2());
  Run();
  EXPECT_EQ(ann.heard.size(), 1u);
  EXPECT_THAT(bob.heard, ElementsAre("1 2 0.5 from " + ann.id, "2 0 0 from " + ann.id));

  const LogCapture log;
  // A string in place of the number, then too few arguments. Neither may reach Move, so bob's
  // count is still 2 at the end. The call made after his view is gone doesn't raise it either.
  ann.view->CallAll("Move", "one", std::vector<bool>{}, Vec2());
  ann.view->CallAll("Move", 1);
  Run();
  EXPECT_TRUE(log.Has("malformed"));
  bob.view.reset();
  ann.view->CallAll("Move", 3, std::vector<bool>{}, Vec2());
  Run();
  EXPECT_EQ(bob.heard.size(), 2u);
}

TEST_F(Relay, ARandomJoinSkipsHiddenFullAndPersonalRoomsAndOtherVersions) {
  const RoomOptions practice{.properties = {{"PracticeRoom", 1}}};
  // Each room made here fails the search for one reason: another version, a name that is the
  // owner's id, no matching property, and, for the room of ann and bob, no free seat.
  Arrive("newer", "2.0").relay.CreateRoom("newer", practice);
  Guest& owner = Arrive("owner");
  owner.relay.CreateRoom(owner.id, practice);
  Arrive("plain").relay.CreateRoom("plain", {});
  Meet(practice);
  Guest& seeker = Arrive("seeker");
  const RoomSearch search{.expectedProperties = practice.properties, .maxPlayers = 2};
  EXPECT_EQ(Search(seeker, search), "");

  // A seat comes free in "room" before "later" is made, so both match and age alone decides.
  bob.relay.LeaveRoom();
  Arrive("later").relay.CreateRoom("later", practice);
  // The oldest room, though it has been full since the other was made.
  EXPECT_EQ(Search(seeker, search), "room");
  ann.relay.SetRoomVisible(false);
  EXPECT_EQ(Search(seeker, search), "later");
  // Hiding a room takes it out of random joins only; by name it can still be entered.
  seeker.relay.JoinRoom("room");
  Run();
  EXPECT_TRUE(seeker.relay.InRoom());
}

// However many rooms a lobby holds, a random join looks at no more of them than its sender can pay
// for, a frame for every 64.
TEST_F(Relay, ARandomJoinPaysForTheRoomsThatItLooksAt) {
  // 130 rooms at 64 to a frame make two full groups and two rooms over, hence the third.
  constexpr int kRooms = 130;  // Three frames a search.
  for (int i = 0; i < kRooms; ++i) guests.emplace_back(server, fmt::format("maker {}", i), "1.0");
  Run();
  // Starts at 2 to skip ann and bob. Each C0 is therefore 2 or more, so the filter "C0 < 0"
  // matches none of the rooms and a search has to look at all 130.
  for (int i = 2; i < Count(guests); ++i) {
    guests[i].relay.CreateRoom(fmt::format("wide {}", i),
                               {.properties = {{"C0", i}}, .lobbyProperties = {"C0"}}, "wide");
  }
  Run();
  // Searches until the relay closes the connection, or 200 of them.
  const auto searches = [&](const std::string& lobby) {
    // A bare transport sends frames with no client behind it. The clock stands still during the
    // loop, so no allowance grows back between searches.
    const std::unique_ptr<Transport> raw = server.NewTransport();
    raw->OpenLink(1);
    raw->SendFrame(relay::Encode(relay::Hello{Arrive("seeker").client.Backend().Ticket(), "1.0"}));
    raw->TakeEvents();
    const std::string search =
        relay::Encode(relay::JoinRandomRoom{{.lobby = lobby, .filter = "C0 < 0"}});
    for (int i = 0; i < 200; ++i) {
      raw->SendFrame(search);
      if (std::ranges::count(raw->TakeEvents(), TransportEvent::Kind::LinkClosed,
                             &TransportEvent::kind)) {
        // The index equals the number of searches sent before the one that closed the link.
        return i;
      }
    }
    return 200;
  };
  EXPECT_EQ(searches("empty"), 200);
  const int wide = searches("wide");
  // At three frames a search, the bounds stand for 300 to 450 frames; an allowance of 400 ends
  // near the 133rd search. In the empty lobby the 200 searches stay within it.
  EXPECT_GT(wide, 100);
  EXPECT_LT(wide, 150);
}

TEST_F(Relay, APersonalRoomIsItsOwners) {
  ann.client.Befriend(bob.client);
  // Bob asks first and is still refused, as the name is ann's id. Her own request in the same Run
  // then makes the room.
  bob.relay.CreateRoom(ann.id, {});
  ann.relay.JoinOrCreateRoom(ann.id, {});
  Run();
  EXPECT_THAT(bob.heard, ElementsAre("NameTaken"));

  bob.relay.JoinRoom(ann.id);
  Run();
  // Bob stays inside while ann is out. Third is her friend as well, so the NotFound shows that
  // friends can't come in while the owner is away.
  ann.relay.LeaveRoom();
  Guest& third = Arrive("third");
  ann.client.Befriend(third.client);
  third.relay.JoinRoom(ann.id);
  Run();
  ann.relay.JoinOrCreateRoom(ann.id, {});
  Run();
  EXPECT_THAT(third.heard, ElementsAre("NotFound"));
  EXPECT_EQ(ann.relay.OtherPlayers().at(0).name, bob.id);
}

TEST_F(Relay, AnEmptyRoomLingersAndKeepsTheSeatOfAnExpectedPlayer) {
  Guest& third = Arrive("third");
  Meet({.emptyRoomTtlMs = 500});
  ann.relay.LeaveRoom();
  bob.relay.LeaveRoom();
  // Stays below the 500 ms for which the empty room lingers, so ann can still return to it.
  Run();
  // Naming bob keeps the second seat for him although he isn't there, so third hears "Full" with
  // only ann inside.
  ann.relay.JoinRoom("room", {bob.id});
  third.relay.JoinRoom("room");
  Run();
  EXPECT_TRUE(ann.relay.InRoom());

  ann.relay.LeaveRoom();
  // 0.6 s is past the 500 ms, and the seat kept for bob doesn't prolong the room: third now hears
  // "NotFound".
  Run(0.6);
  third.relay.JoinRoom("room");
  Run();
  EXPECT_THAT(third.heard, ElementsAre("Full", "NotFound"));
}

TEST_F(Relay, ALostConnectionHoldsItsSeatForAWhileAndAnotherRoomEndsTheHold) {
  Guest& third = Arrive("third");
  // Connects again but doesn't rejoin, so that each test step chooses when, or whether, the seat
  // is claimed.
  const auto lose = [&](Guest& guest) {
    guest.faults->CutRelay();
    Run();
    guest.relay.Connect("1.0");
    Run();
  };
  const auto rejoin = [&](Guest& guest) {
    guest.relay.JoinRoom("room");
    Run();
    return guest.relay.InRoom();
  };

  Meet({.emptyRoomTtlMs = 500});
  lose(bob);
  EXPECT_FALSE(rejoin(third));
  ann.relay.LeaveRoom();
  // Far longer than the 500 ms of an empty room: the held seat keeps the room alive. The later
  // wait of 45 s outlasts the hold, and the room is gone.
  Run(30);
  EXPECT_TRUE(rejoin(bob));
  lose(bob);
  Run(45);
  EXPECT_FALSE(rejoin(bob));

  Meet({.emptyRoomTtlMs = 500});
  lose(bob);
  ann.relay.LeaveRoom();
  // Entering another room gives up the held seat. The old room is then simply empty, and the 1 s
  // below is enough to end it, where the hold alone would have lasted 30 s.
  bob.relay.JoinOrCreateRoom(bob.id, {});
  Run();
  bob.relay.LeaveRoom();
  Run(1);
  EXPECT_FALSE(rejoin(bob));
  EXPECT_THAT(third.heard, ElementsAre("Full"));
  EXPECT_THAT(bob.heard,
              ElementsAre("disconnected", "disconnected", "NotFound", "disconnected", "NotFound"));
}

// As when the winner of a match that the loser has dropped out of looks for the next one at once.
TEST_F(Relay, ANewRoomOfTheNameLeavesTheHeldSeatsWhereTheyAre) {
  // The name comes to stand for two rooms: the old one, kept by bob's held seat, and the new one
  // that ann makes. Bob's join leads back to his seat in the old room, third's to the new.
  Meet({.emptyRoomTtlMs = 500});
  bob.faults->CutRelay();
  Run();
  ann.relay.LeaveRoom();
  Run();
  ann.relay.CreateRoom("room", {.emptyRoomTtlMs = 500});
  bob.relay.Connect("1.0");
  Run();
  bob.relay.JoinRoom("room", {ann.id});
  Guest& third = Arrive("third");
  third.relay.JoinRoom("room");
  Run();
  ASSERT_TRUE(ann.relay.InRoom() && bob.relay.InRoom());
  EXPECT_THAT(bob.relay.OtherPlayers(), IsEmpty());
  EXPECT_THAT(ann.heard, ElementsAre("+" + bob.id, "-" + bob.id, "+" + third.id));
}

TEST_F(Relay, ConnectingAgainEvictsTheStaleConnection) {
  Meet();
  // The same device signs in as the same player, so ann sees one id leave and return. The earlier
  // connection hears "replaced" and not "disconnected".
  Arrive("bob").relay.JoinRoom("room");
  Run();
  EXPECT_THAT(ann.heard, ElementsAre("+" + bob.id, "-" + bob.id, "+" + bob.id));
  EXPECT_THAT(bob.heard, ElementsAre("replaced"));
}

TEST_F(Relay, BothSidesNoticeSilenceButNotALongFrame) {
  Meet();
  // One jump of an hour without a poll between must not count as silence. The 30 s after it,
  // polled in steps, show that both connections really survived.
  clock.Advance(3600);
  Run(30);
  EXPECT_EQ(ann.relay.OtherPlayers().size(), 1u);

  // Twelve seconds of silence are enough for the server to drop bob and for bob to give up, and
  // enough again for his new attempt to fail.
  bob.faults->serverSilent = true;
  Run(12);
  EXPECT_EQ(ann.heard.back(), "-" + bob.id);
  bob.relay.Connect("1.0");
  Run(12);
  EXPECT_THAT(bob.heard, ElementsAre("disconnected", "failed"));
}

TEST_F(Relay, WhoeverBreaksTheProtocolIsClosedAndNobodyElse) {
  Meet();
  const std::string hello =
      relay::Encode(relay::Hello{Arrive("mallory").client.Backend().Ticket(), "1.0"});
  const std::string ping = relay::Encode(relay::Ping{});
  // The last frame of each script is the one at fault: no valid greeting, a ping before the
  // greeting, an id in place of a ticket, a second greeting, a field of the wrong type, a call
  // outside a room, and a frame longer than the limit by the length of a ping.
  const std::vector<std::string> scripts[] = {
      {"nonsense"},
      {ping},
      {relay::Encode(relay::Hello{ann.id, "1.0"})},
      {hello, hello},
      {hello, R"(["EnterRoom", {"name": 7}])"},
      {hello, relay::Encode(relay::Call{0, "Battle", "Move"})},
      {hello, ping + std::string(relay::kMaxFrameBytes, ' ')},
  };
  const auto closes = [&](const std::vector<std::string>& frames) {
    const std::unique_ptr<Transport> raw = server.NewTransport();
    raw->OpenLink(1);
    // Stops at the first frame after which the link is closed. It doesn't tell which one did it;
    // that a greeting and a ping alone pass is checked separately below.
    return std::ranges::any_of(frames, [&](const std::string& frame) {
      raw->SendFrame(frame);
      return std::ranges::count(raw->TakeEvents(), TransportEvent::Kind::LinkClosed,
                                &TransportEvent::kind);
    });
  };
  for (const auto& script : scripts) EXPECT_TRUE(closes(script)) << script.back().substr(0, 40);

  std::vector<std::string> flood{hello, ping};
  EXPECT_FALSE(closes(flood));
  // Keeps the first two frames and fills up to 1,000 with pings, all sent while the clock stands
  // still.
  flood.resize(1000, ping);
  EXPECT_TRUE(closes(flood));
  Run();
  EXPECT_THAT(ann.heard, ElementsAre("+" + bob.id));
}

// The rooms in which the game's matches are played, as the game makes and finds them.
struct BattleRoomKind {
  // The room's name is this prefix followed by the maker's id.
  const char* prefix;
  std::string lobby;
  RoomOptions options;
  RoomSearch search;
};

// Options and search must agree, or Meet finds no room: C0 = 1000 lies between 900 and 1100, and
// C1 = 3 between -4 and 10. The second kind is found by an expected property instead of a filter.
const BattleRoomKind kBattleRooms[] = {
    {"BattleRoom_",
     "BattleRoom",
     {.properties = {{"C0", 1000}}, .lobbyProperties = {"C0"}, .emptyRoomTtlMs = 500},
     {.lobby = "BattleRoom", .filter = "C0 < 1100 AND C0 > 900", .maxPlayers = 2}},
    {"BattleRoom_",
     "",
     {.properties = {{"PracticeRoom", 1}}, .emptyRoomTtlMs = 500},
     {.expectedProperties = {{"PracticeRoom", 1}}, .maxPlayers = 2}},
    {"ClosedDeckRoom_",
     "ClosedDeckRoom",
     {.properties = {{"C1", 3}}, .lobbyProperties = {"C1"}, .emptyRoomTtlMs = 500},
     {.lobby = "ClosedDeckRoom", .filter = "C1 < 10 AND C1 > -4", .maxPlayers = 2}},
};

// The maker waits in a room of that kind, and the opponent finds it at random.
std::string Meet(RelayVisitor& maker, RelayVisitor& opponent, const BattleRoomKind& kind) {
  const std::string name = kind.prefix + maker.Id();
  EXPECT_TRUE(maker.Enters(
      [&](RelayClient& relay) { return relay.CreateRoom(name, kind.options, kind.lobby); }));
  EXPECT_TRUE(
      opponent.Enters([&](RelayClient& relay) { return relay.JoinRandomRoom(kind.search); }));
  // Makes sure the random join led to this room and not to one left from an earlier match.
  EXPECT_EQ(opponent.Relay().Room()->name, name);
  return name;
}

// Both come back to the room of their match, each naming the other, and each finds the other there.
void Rejoin(RelayVisitor& ann, RelayVisitor& bob, const std::string& room) {
  EXPECT_TRUE(bob.Enters([&](RelayClient& relay) { return relay.JoinRoom(room, {ann.Id()}); }))
      << room;
  EXPECT_TRUE(ann.Enters([&](RelayClient& relay) { return relay.JoinRoom(room, {bob.Id()}); }))
      << room;
  // Bob came first and may learn of ann a little after she is in, so he has to wait. Ann finds him
  // already there.
  bob.WaitUntil([&] { return bob.Relay().OtherPlayers().size() == 1; });
  EXPECT_EQ(bob.Relay().OtherPlayers().at(0).name, ann.Id());
  EXPECT_EQ(ann.Relay().OtherPlayers().at(0).name, bob.Id());
}

// Here the server is a separate process and time is real. The folder is declared before the
// server, so it outlives it, and watcher comes last because Arrive needs both the server and the
// deque.
class RelayProgram : public testing::Test {
 protected:
  RelayVisitor& Arrive(const std::string& device) {
    return visitors.emplace_back(server.Url(), device);
  }

  const TempFolder folder;
  const ServerProcess server{folder.Path()};
  std::deque<RelayVisitor> visitors;
  RelayVisitor& watcher = Arrive("watcher");
};

TEST_F(RelayProgram, PlayersWhoLostTheRelayTogetherRejoinTheirMatch) {
  for (const BattleRoomKind& kind : kBattleRooms) {
    // Two kinds share a prefix, so the lobby is part of the device name too; otherwise the same
    // players would return for the second.
    RelayVisitor& ann = Arrive(fmt::format("ann {}{}", kind.prefix, kind.lobby));
    RelayVisitor& bob = Arrive(fmt::format("bob {}{}", kind.prefix, kind.lobby));
    const std::string room = Meet(ann, bob, kind);

    watcher.Lose({&ann, &bob});
    Rejoin(ann, bob, room);
  }
}

TEST_F(RelayProgram, AStrangerTakesNoSeatOfADroppedPlayer) {
  const BattleRoomKind& ranked = kBattleRooms[0];
  RelayVisitor& maker = Arrive("maker");
  RelayVisitor& opponent = Arrive("opponent");
  const std::string room = Meet(maker, opponent, ranked);
  RelayVisitor& stranger = Arrive("stranger");

  watcher.Lose({&opponent});
  // Includes naming the maker, just as the opponent does below: knowing whom to expect doesn't
  // give a stranger the seat.
  const std::function<bool(RelayClient&)> ways[] = {
      [&](RelayClient& relay) { return relay.JoinRandomRoom(ranked.search); },
      [&](RelayClient& relay) { return relay.CreateRoom(room, ranked.options); },
      [&](RelayClient& relay) { return relay.JoinOrCreateRoom(room, ranked.options); },
      [&](RelayClient& relay) { return relay.JoinRoom(room); },
      [&](RelayClient& relay) { return relay.JoinRoom(room, {maker.Id()}); },
  };
  for (const auto& way : ways) {
    stranger.ReturnToLobby();
    EXPECT_FALSE(stranger.Enters(way));
  }
  EXPECT_TRUE(
      opponent.Enters([&](RelayClient& relay) { return relay.JoinRoom(room, {maker.Id()}); }));
  maker.WaitUntil([&] { return maker.heard.size() >= 3; });
  // Three events and no more: the stranger didn't get in even for a moment.
  EXPECT_THAT(maker.heard,
              ElementsAre("+" + opponent.Id(), "-" + opponent.Id(), "+" + opponent.Id()));
}

// Players of a match and a server that is killed and started again, all on a virtual clock.
class RelayRestart : public testing::Test {
 protected:
  void Run(double seconds = 0.2) {
    for (double passed = 0; passed < seconds; passed += 0.05) {
      clock.Advance(0.05);
      for (Guest& guest : guests) guest.client.connection->Poll();
    }
  }

  // Everybody comes back, on new connections, after the seconds given.
  void Restart(double seconds) {
    // The devices are copied before the guests go. Rebuilding in the same order keeps each index
    // for the same player, but references to guests from before a Restart are dead.
    std::vector<std::string> devices;
    for (const Guest& guest : guests) devices.push_back(guest.device);
    guests.clear();
    server.Kill();
    // Passes while the server is down, so it tests whether the outage itself uses up a hold.
    clock.Advance(seconds);
    server.Start();
    for (const std::string& device : devices) guests.emplace_back(server, device, "1.0");
    Run();
  }

  // Takes an index rather than a Guest, as an index still holds after a Restart.
  bool Enters(int guest, const std::string& room, const std::vector<std::string>& expected = {}) {
    guests[guest].relay.JoinRoom(room, expected);
    Run();
    return guests[guest].relay.InRoom();
  }

  VirtualClock clock;
  TestServer server{{.keepsRelayRooms = true}};
  std::deque<Guest> guests;
};

TEST_F(RelayRestart, TheSeatsOfAMatchAreHeldAfterARestartAsLongAsAfterALostConnection) {
  for (const char* device : {"ann", "bob", "cat"}) guests.emplace_back(server, device, "1.0");
  Run();
  guests[0].relay.CreateRoom("match", {.emptyRoomTtlMs = 500});
  Run();
  guests[1].relay.JoinRoom("match");
  guests[2].relay.CreateRoom("waiting", {.emptyRoomTtlMs = 500});
  Run();
  const std::string ann = guests[0].id, bob = guests[1].id;

  Restart(30);
  EXPECT_FALSE(Enters(2, "waiting"));  // Nobody can come back to a room where nobody met.
  // With 30 s down and over 39 s up, about 70 s have gone since the kill, and yet bob's seat is
  // held: the outage didn't count against it.
  clock.Advance(39);
  Run();
  EXPECT_TRUE(Enters(1, "match", {ann}));
  EXPECT_TRUE(guests[1].relay.LeaveRoom());
  Run();

  Restart(5);
  // Now more than 41 s pass with the server up, which ends ann's hold. The Restart after it shows
  // that an expired match doesn't come back from what was stored.
  clock.Advance(40);
  Run(1);
  EXPECT_FALSE(Enters(0, "match", {bob}));
  Restart(5);
  EXPECT_FALSE(Enters(1, "match", {ann}));
}

// A challenge is accepted, and the server is killed before the two have met in the room of the
// duel: after a restart the name is still theirs, for as long as it would have been without one.
TEST_F(RelayRestart, TheNameOfADuelLastsAcrossARestartNoLongerThanWithout) {
  for (const char* device : {"ann", "bob", "cat"}) guests.emplace_back(server, device, "1.0");
  Run();
  Guest& ann = guests[0];
  ann.client.Befriend(guests[1].client);
  ann.relay.JoinOrCreateRoom(ann.id, {});
  Run();
  guests[1].relay.JoinRoom(ann.id);
  Run();
  const std::string duel = "Fay" + ann.id + "7";
  // Bob, in ann's room, sends her the name of the duel. That call is what ties the name to the two
  // of them; no room of that name is made yet.
  RelayView(guests[1].relay, "GameMenu")
      .CallPlayer(guests[1].relay.OtherPlayers().at(0), "AckChallenge", duel);
  Run();

  Restart(60);
  guests[2].relay.JoinOrCreateRoom(duel, {});
  Run();
  EXPECT_FALSE(guests[2].relay.InRoom());
  // The name is still theirs after 60 s and free after some 121 s in all, so a restart doesn't
  // begin its time anew.
  Restart(61);
  guests[2].relay.JoinOrCreateRoom(duel, {});
  Run();
  EXPECT_TRUE(guests[2].relay.InRoom());
}

// The moves of a battle, as one side hears them.
struct Moves {
  // Registers this object's address, so it must not move while the view lives.
  explicit Moves(RelayClient& relay) : view(relay, "Battle") {
    view.On("Move", this, &Moves::Move);
  }

  // The actor number is noted beside the name, to show that a player has the same seat as before
  // and not merely a seat.
  void Move(int number, const RelayPlayer& sender) {
    heard.push_back(fmt::format("{} from {} {}", number, sender.name, sender.actorNumber));
  }

  RelayView view;
  std::vector<std::string> heard;
};

TEST(RelayProgramRestart, APlayersMatchOutlivesTheServerAndStaysClosedToStrangers) {
  const TempFolder folder;
  std::optional<ServerProcess> server(std::in_place, folder.Path());
  const std::string url = server->Url();
  RelayVisitor ann(url, "ann"), bob(url, "bob"), stranger(url, "stranger");
  Moves annHears(ann.Relay()), bobHears(bob.Relay());
  const BattleRoomKind& ranked = kBattleRooms[0];

  // SIGKILL leaves the program no chance to save anything on its way out, while SIGTERM can be
  // handled; the match must outlive both.
  for (const int signal : {SIGKILL, SIGTERM}) {
    for (RelayVisitor* player : {&ann, &bob}) player->ReturnToLobby();
    const std::string room = Meet(ann, bob, ranked);
    const std::string annSeat =
        fmt::format("{} {}", ann.Id(), ann.Relay().LocalPlayer().actorNumber);
    const std::string bobSeat =
        fmt::format("{} {}", bob.Id(), bob.Relay().LocalPlayer().actorNumber);
    // Sooner than any match starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    server->Stop(signal);
    // The new process listens on the old address, the part of the URL after the two slashes,
    // because the clients keep the URL they were made with.
    server.emplace(folder.Path(),
                   std::vector<std::string>{"--listen", url.substr(url.find("//") + 2)});
    for (RelayVisitor* visitor : {&ann, &bob, &stranger}) {
      // A client may not have noticed the loss yet, so each one's disconnection is awaited before
      // it goes back.
      visitor->WaitUntil([&] { return visitor->Relay().State() == RelayState::Disconnected; });
      visitor->ReturnToLobby();
    }

    // While neither is back, and once both are.
    const std::function<bool(RelayClient&)> ways[] = {
        [&](RelayClient& relay) { return relay.JoinRoom(room); },
        [&](RelayClient& relay) { return relay.JoinRoom(room, {ann.Id()}); },
        [&](RelayClient& relay) {
          return relay.JoinOrCreateRoom(room, ranked.options, "BattleRoom");
        },
        [&](RelayClient& relay) { return relay.JoinRandomRoom(ranked.search); },
    };
    for (const auto& way : ways) {
      stranger.ReturnToLobby();
      EXPECT_FALSE(stranger.Enters(way)) << signal;
    }
    Rejoin(ann, bob, room);
    for (const auto& way : ways) {
      stranger.ReturnToLobby();
      EXPECT_FALSE(stranger.Enters(way)) << signal;
    }

    annHears.heard.clear();
    bobHears.heard.clear();
    annHears.view.CallAll("Move", 1);
    bobHears.view.CallAll("Move", 2);
    // Two each, the player's own call and the other's. Their order isn't fixed between two
    // senders, so the comparison below ignores it.
    ann.WaitUntil([&] { return annHears.heard.size() == 2; });
    bob.WaitUntil([&] { return bobHears.heard.size() == 2; });
    // Each with the seat that it had.
    EXPECT_THAT(annHears.heard,
                testing::UnorderedElementsAre("1 from " + annSeat, "2 from " + bobSeat));
    EXPECT_THAT(bobHears.heard,
                testing::UnorderedElementsAre("1 from " + annSeat, "2 from " + bobSeat));
  }
}

TEST_F(RelayProgram, OnlyFriendsSeeAPlayerAndSitInTheirPersonalRoom) {
  RelayVisitor& owner = Arrive("owner");
  RelayVisitor& pal = Arrive("pal");
  RelayVisitor& stranger = Arrive("stranger");
  pal.Befriend(owner);
  const auto seen = [&](RelayVisitor& by) {
    const FriendPresence found = by.Presence({owner.Id()}).at(0);
    return found.isOnline ? "online in " + found.room : "offline";
  };
  const RoomAsk home = Entering(owner.Id(), {.maxPlayers = 2});
  ASSERT_TRUE(owner.Enters(home));
  EXPECT_EQ(seen(stranger), "offline");
  EXPECT_EQ(seen(pal), "online in " + owner.Id());

  // With the owner at home, and again once the owner has been out and come back.
  for (int round = 0; round < 2; ++round) {
    // The same request that opens the room for its owner must fail for the stranger, as must a
    // plain join.
    for (const auto& way : {home, Joining(owner.Id())}) {
      stranger.ReturnToLobby();
      EXPECT_FALSE(stranger.Enters(way)) << round;
    }
    owner.ReturnToLobby();
    ASSERT_TRUE(owner.Enters(home));
  }
  EXPECT_TRUE(pal.Enters(Joining(owner.Id())));
  EXPECT_THAT(stranger.refusals, ElementsAre(RoomRefusal::NotFound));

  // Either side can end the friendship.
  pal.ReturnToLobby();
  // The owner ends a friendship that pal had asked for, and pal loses both the sight of the owner
  // and the way into the room.
  owner.Ask(request::RemoveFriend{pal.Id()});
  EXPECT_EQ(seen(pal), "offline");
  EXPECT_FALSE(pal.Enters(home));
}

TEST_F(RelayProgram, AChallengeCarriesTheNameOfItsTrueSender) {
  RelayVisitor& challenged = Arrive("challenged");
  RelayVisitor& challenger = Arrive("challenger");
  challenger.Befriend(challenged);
  challenger.Ask(request::SetDisplayName{"Fay"});
  ASSERT_TRUE(challenged.Enters(Entering(challenged.Id(), {.maxPlayers = 2})));
  ASSERT_TRUE(challenger.Enters(Joining(challenged.Id())));

  // The challenger claims another name in the message. What arrives carries the display name set
  // above and the sender's id, not the claim.
  challenger.Tell("ReceiveChallenge", "Your best friend");
  challenged.WaitUntil([&] { return !challenged.told.empty(); });
  EXPECT_THAT(challenged.told, ElementsAre("challenge by Fay from " + challenger.Id()));
}

TEST_F(RelayProgram, ARoomNamedForAPlayerIsTheirsAndTheirOpponents) {
  RelayVisitor& victim = Arrive("victim");
  RelayVisitor& stranger = Arrive("room stranger");
  // No search is given, since this kind is only created and entered by name.
  const BattleRoomKind individual{
      "IndividualRoom_",
      "",
      {.maxPlayers = 1, .isVisible = false, .properties = {{"IndividualRoom", 1}}}};
  std::vector<BattleRoomKind> kinds(std::begin(kBattleRooms), std::end(kBattleRooms));
  kinds.push_back(individual);
  for (const BattleRoomKind& kind : kinds) {
    const std::string name = kind.prefix + victim.Id();
    const RoomAsk create = Creating(name, kind.options, kind.lobby);
    stranger.ReturnToLobby();
    // Tried before the victim has made the room, so it is the id within the name that refuses the
    // stranger, not a room already there.
    EXPECT_FALSE(stranger.Enters(create)) << name;
    EXPECT_TRUE(victim.Enters(create)) << name;
    // Round the random join's filter.
    for (const auto& way : {Entering(name, kind.options, kind.lobby), Joining(name)}) {
      stranger.ReturnToLobby();
      EXPECT_FALSE(stranger.Enters(way)) << name;
    }
    victim.ReturnToLobby();
  }
  EXPECT_THAT(stranger.refusals, ElementsAre(RoomRefusal::NotFound));

  // The invisible room of a direct duel, named by the challenger once the challenge is accepted.
  RelayVisitor& challenger = Arrive("duel challenger");
  challenger.Befriend(victim);
  ASSERT_TRUE(victim.Enters(Entering(victim.Id(), {.maxPlayers = 2})));
  ASSERT_TRUE(challenger.Enters(Joining(victim.Id())));
  const std::string duel = "Fay" + victim.Id() + "7";
  challenger.Tell("AckChallenge", duel);
  // Once the victim has been told, the server has passed the message on, so the stranger's attempt
  // below can't come ahead of it.
  victim.WaitUntil([&] { return !victim.told.empty(); });
  const RoomOptions duelRoom{
      .maxPlayers = 2, .isVisible = false, .lobbyProperties = {"FriendRoom"}};
  EXPECT_FALSE(stranger.Enters(Entering(duel, duelRoom)));
  for (RelayVisitor* player : {&challenger, &victim}) {
    player->ReturnToLobby();
    EXPECT_TRUE(player->Enters(Entering(duel, duelRoom)));
  }
  challenger.WaitUntil([&] { return challenger.Relay().OtherPlayers().size() == 1; });
  EXPECT_EQ(victim.Relay().OtherPlayers().at(0).name, challenger.Id());
}

// The server program is killed after the challenge was accepted, before either friend is in the
// room of the duel.
TEST(RelayProgramRestart, TheRoomOfADuelStaysTheFriendsOnesAcrossARestart) {
  const TempFolder folder;
  std::optional<ServerProcess> server(std::in_place, folder.Path());
  const std::string url = server->Url();
  RelayVisitor challenged(url, "duel challenged"), challenger(url, "duel challenger"),
      stranger(url, "duel stranger");
  challenger.Befriend(challenged);
  ASSERT_TRUE(challenged.Enters(Entering(challenged.Id(), {.maxPlayers = 2})));
  ASSERT_TRUE(challenger.Enters(Joining(challenged.Id())));
  const std::string duel = "Fay" + challenged.Id() + "7";
  challenger.Tell("AckChallenge", duel);
  challenged.WaitUntil([&] { return !challenged.told.empty(); });
  // Real time for the server to store the accepted challenge before SIGKILL ends it without
  // warning.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  server->Stop(SIGKILL);
  server.emplace(folder.Path(),
                 std::vector<std::string>{"--listen", url.substr(url.find("//") + 2)});
  for (RelayVisitor* visitor : {&challenged, &challenger, &stranger}) {
    visitor->WaitUntil([&] { return visitor->Relay().State() == RelayState::Disconnected; });
    visitor->ReturnToLobby();
  }
  const RoomOptions duelRoom{
      .maxPlayers = 2, .isVisible = false, .lobbyProperties = {"FriendRoom"}};
  // The stranger goes first, while neither friend is in the room, so only what outlived the
  // restart can refuse these attempts.
  for (const RoomAsk& way : {Entering(duel, duelRoom), Creating(duel, duelRoom), Joining(duel)}) {
    stranger.ReturnToLobby();
    EXPECT_FALSE(stranger.Enters(way));
  }
  for (RelayVisitor* player : {&challenger, &challenged}) {
    EXPECT_TRUE(player->Enters(Entering(duel, duelRoom)));
  }
  challenger.WaitUntil([&] { return challenger.Relay().OtherPlayers().size() == 1; });
  EXPECT_EQ(challenged.Relay().OtherPlayers().at(0).name, challenger.Id());
}

}  // namespace
}  // namespace sb
