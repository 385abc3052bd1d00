// Writes the authored texts for translators, one semicolon-separated line for each, unescaped. The
// cards' file is written when the scene starts; the others on request.
#pragma once

#include <iosfwd>
#include <vector>

#include "tools/exporters/exporter.h"

namespace sb {

class RawCardScript;
struct QuestCollection;
struct TutorialTip;

class GetCardTexts : public Exporter {
 public:
  struct CardList {
    std::string name;
    std::vector<const RawCardScript*> cardLibrary;
  };

  std::vector<CardList> cardCollections;
  std::vector<const QuestCollection*> questCollections;
  // A tip and, in place of the name of a file of its own, where it is authored.
  struct TipAsset {
    std::string name;
    const TutorialTip* tip;
  };

  std::vector<TipAsset> tipCollection;

  // Each adds to the end of the day's file.
  Routine SaveCardFiles();
  Routine SaveQuestFiles();
  Routine SaveTipFiles();
  Routine SaveEventFiles();

  // The sections. The writer must outlive them.
  Routine SaveCardName(std::ostream* writer);
  Routine SaveCardDesc(std::ostream* writer);
  Routine SaveCardFlavour(std::ostream* writer);
  Routine SaveCardActiveAbilities(std::ostream* writer);
  Routine SaveChatMessages(std::ostream* writer);
  Routine SaveQuestDesc(std::ostream* writer);
  Routine SaveTipDesc(std::ostream* writer);

 private:
  using Section = Routine (GetCardTexts::*)(std::ostream*);

  void OnStarted() override;
  Routine SaveFile(std::string title, std::string header, std::vector<Section> sections,
                   std::string afterSection);
  std::vector<const RawCardScript*> AllCards() const;
};

void BuildCardTextsScene(Node* root);

}  // namespace sb
