// What one player behind an address that many share, such as a school's, can take from the others
// there: a client of its own making against the real server program, over its socket.
#pragma once

#include <functional>
#include <string>

namespace sb {

// Twenty neighbours register at the address, and so does a hostile player with throw-away accounts,
// who then tries wrong passwords until the address has spent its password allowance, and goes on
// trying. Each neighbour then signs in once with the right password.
struct NeighbourSignIns {
  int signedIn = 0;           // Of the neighbours.
  int hostileChecked = 0;     // The hostile's passwords that the server checked.
  double hostileSeconds = 0;  // For which it tried.
};
NeighbourSignIns SignInBesideAHostileNeighbour(const std::string& url, const std::string& address);

// A neighbour whose account was made at `home` signs in at the address with the right password. The
// server then starts again (`restart` returns its url), a hostile player at the address spends its
// password work, and the neighbour signs in there again. Returns whether the server took it.
bool TravellerSignsInAfterRestart(const std::string& url, const std::string& address,
                                  const std::string& home,
                                  const std::function<std::string()>& restart);

// Throw-away accounts fill the user data that the accounts made at the address may hold
// together. Then a new player there saves a player's user data: a few keys, 2 KiB. Returns whether
// the server took it.
bool NewAccountWritesAtFullAddress(const std::string& url, const std::string& address);

}  // namespace sb
