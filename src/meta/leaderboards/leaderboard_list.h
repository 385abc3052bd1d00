// One leaderboard on the screen: a list with a row for each player.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class ScrollView;
class Text;
struct LeaderboardEntry;

class LeaderboardUIElement : public Component {
 public:
  Text* userLabel = nullptr;
  Text* positionLabel = nullptr;
  Text* rankLabel = nullptr;  // The score.
  Node* playerImage = nullptr;

  void Initialize(const std::string& userName, int position, std::string rank, bool isPlayer);
};

class LeaderboardList : public Component {
 public:
  using FormatScore = std::function<std::string(int score)>;

  ScrollView* container = nullptr;
  Text* notice = nullptr;  // Says why there are no rows.
  Vec2 rowStep{0, 0};

  // Those without a score are left out. Null stands for a failed request, and keeps the rows.
  void Fill(const std::vector<LeaderboardEntry>* entries, const FormatScore& formatScore = {});
  // The same, but an empty list keeps the rows too: a season's board is only ever replaced.
  void FillUnlessEmpty(const std::vector<LeaderboardEntry>* entries);
  void Clear();
  // To the top, when the player has no row.
  void ScrollToPlayer();

 private:
  LeaderboardUIElement* CreateEntry(int index);
  void KeepRows(int count);

  std::vector<LeaderboardUIElement*> rows;
  int playerRow = 0;
};

LeaderboardList* BuildLeaderboardList(Node* parent, std::string name, Rect area);
LeaderboardUIElement* BuildLeaderboardRow(Node* parent, Vec2 size);

}  // namespace sb
