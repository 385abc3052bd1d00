// The main menu's one-shot sounds, which its popups play through it.
#pragma once

namespace sb {

enum class MenuSounds {
  Undefined = 0,
  GemCounter = 10,
  EventStart = 20,
  EventStageWon = 30,
  EventStageLost = 40,
  RevealEventPrize = 50,
  RevealEventGoldenPrize = 55,
  EventFailed = 60,
  PayEventEntrance = 70,
  SelectItem = 80,
  CampaignMenuBg = 90,
  StartMine = 100,
  CollectMine = 110,
  ExitScene = 120,
  NormalButton = 130,
  RevealCardRare = 140,
  RevealCardLegend = 150,
  RevealCardMyth = 160,
  ClickTab = 170,
  EnemyBeaten = 180,
};

}  // namespace sb
