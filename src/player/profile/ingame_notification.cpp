/*
 * Looks up a news text by its message id; an empty translation counts as none, and the piece's
 * text in the current language is used.
 */
#include "player/profile/ingame_notification.h"

#include "engine/localization.h"

namespace sb {

std::string GetLocalizedMessage(const NewsPieceData& news) {
  const std::string& translation = Translate("TitleNews/" + news.messageId);
  return translation.empty() ? news.GetEmbeddedMessage(Localization::CurrentLanguage().code)
                             : translation;
}

}  // namespace sb
