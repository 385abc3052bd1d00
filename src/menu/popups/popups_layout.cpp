/*
 * Builds the popups from shared pieces: DialogFrame gives the frame, AddDialogMessage the
 * parchment with its text and AddDialogButtons one or two buttons. The message, confirmation,
 * error, offline and quit popups use these pieces, while the prize, skill and character popups
 * place their own parts. Builders store the widgets that change later in the popup's fields and
 * tie buttons to handlers by name or to the caller's actions. ShowNotice goes further: it also
 * opens its popup and removes it after the answer.
 */
#include "engine/scene/stage.h"
#include "menu/kit/kit.h"
#include "menu/popups/exit_game_popup.h"

namespace sb {
namespace kit {
namespace {

constexpr Vec2 kDialogSize{8.4f, 4.8f};
constexpr float kNoticeSeconds = 0.3f;

struct DialogButtons {
  ClickButton* ok;
  ClickButton* cancel = nullptr;
};

PopupOptions DialogFrame(const DialogOptions& options) {
  return {.size = kDialogSize, .title = options.title};
}

Text* AddDialogMessage(Node* popup, const DialogOptions& options) {
  const float titleRoom = options.title.empty() ? 0 : 0.3f;
  const Vec2 sheet{7.5f, 2.75f - titleRoom};
  const Vec2 at{0, 0.58f - titleRoom / 2};
  AddPanel(popup, "Sheet", {.at = at, .size = sheet, .kind = PanelKind::Parchment});
  return AddLabel(popup, "Message",
                  {.at = at,
                   .size = sheet - Vec2(0.7f, 0.4f),
                   .term = options.message,
                   .role = Role::Ink,
                   .fontSize = 0.4f});
}

// An empty cancel term means a single button: Ok then stands in the middle at x 0, onCancel is not
// used and the cancel field stays null. Otherwise the two stand at 1.75 and -1.75.
DialogButtons AddDialogButtons(Node* popup, const DialogOptions& options, const Action& onOk,
                               const Action& onCancel) {
  constexpr float kY = -1.52f;
  const bool canCancel = !options.cancel.empty();
  DialogButtons buttons{
      AddButton(popup, "Ok",
                {.at = {canCancel ? 1.75f : 0, kY},
                 .term = options.ok,
                 .kind = options.dangerous ? ButtonKind::Danger : ButtonKind::Primary,
                 .onClick = onOk})};
  if (canCancel) {
    buttons.cancel = AddButton(popup, "Cancel",
                               {.at = {-1.75f, kY}, .term = options.cancel, .onClick = onCancel});
  }
  return buttons;
}

// Popup needs a messageText field and a ClosePopupInt handler. Both buttons go to that one handler
// and differ only in the number, 1 for Ok and 0 for Cancel.
template <class Popup>
Popup* AddConfirmationBox(Node* parent, std::string name, const DialogOptions& options) {
  auto* popup = AddPopup<Popup>(parent, std::move(name), DialogFrame(options));
  popup->messageText = AddDialogMessage(popup->node, options);
  AddDialogButtons(popup->node, options, {popup, "ClosePopupInt", 1}, {popup, "ClosePopupInt", 0});
  return popup;
}

// The node goes only after the closing movement has ended. The routine runs on the notice itself,
// so nothing may use the notice after Destroy.
Routine CloseAndRemove(MessagePopup* notice) {
  co_await notice->ClosePopup(kNoticeSeconds);
  notice->node->Destroy();
}

}  // namespace

// The returned pointer is good only until the notice has been answered, as the callback closes and
// destroys it whichever answer it gets.
MessagePopup* ShowNotice(const std::string& title, std::string message) {
  MessagePopup* notice = AddMessagePopup(Stage::SceneRoot(), "Notice", {.title = title});
  notice->Start(notice->OpenPopup(kNoticeSeconds));
  notice->ShowMessage(std::move(message),
                      [notice](bool) { notice->Start("Close", CloseAndRemove(notice)); });
  return notice;
}

MessagePopup* AddMessagePopup(Node* parent, std::string name, const DialogOptions& options) {
  auto* popup = AddPopup<MessagePopup>(parent, std::move(name), DialogFrame(options));
  popup->messageText = AddDialogMessage(popup->node, options);
  AddDialogButtons(popup->node, options, {popup, "OnOkClick"}, {popup, "OnCancelClick"});
  return popup;
}

MessagePopup* AddQuestionPopup(Node* parent, std::string name) {
  return AddMessagePopup(parent, std::move(name), {.cancel = "Popup/Cancel"});
}

// Fills the same messageText field and uses the same OnOkClick handler as the plain message popup,
// but adds a picture and a quantity and has no cancel button.
MessagePopup* AddPrizePopup(Node* parent, std::string name) {
  auto* popup = AddPopup<MessagePopup>(
      parent, std::move(name),
      {.size = {7.6f, 6.8f}, .title = "Popup/Reward", .sound = PopupSound::prize});
  Node* root = popup->node;
  AddHalo(root, "Rays", {.at = {0, 1.1f}, .size = 4, .rays = true});
  popup->prizeImage = AddPicture(root, "Prize", {.at = {0, 1.2f}, .size = {2.3f, 2.3f}});
  popup->prizeQuantity = AddLabel(root, "Quantity", {.at = {0, -0.15f}, .role = Role::Figure});
  popup->messageText =
      AddLabel(root, "Message", {.at = {0, -1.25f}, .size = {6.6f, 1.3f}, .fontSize = 0.38f});
  AddButton(root, "Ok",
            {.at = {0, -2.52f},
             .term = "Popup/Ok",
             .kind = ButtonKind::Primary,
             .onClick = {popup, "OnOkClick"}});
  return popup;
}

ConfirmationPopup* AddConfirmationPopup(Node* parent, std::string name,
                                        const DialogOptions& options) {
  return AddConfirmationBox<ConfirmationPopup>(parent, std::move(name), options);
}

ErrorPopup* AddErrorPopup(Node* parent, std::string name) {
  auto* popup = AddConfirmationBox<ErrorPopup>(parent, std::move(name), {.title = "Popup/Error"});
  // The error text and the message are one label, reached through either field.
  popup->errorMsgText = popup->messageText;
  return popup;
}

// onTry belongs to the Ok button, whose label is kept in the popup; onClose belongs to the frame.
OfflinePopup* AddOfflinePopup(Node* parent, std::string name, const Action& onTry,
                              const Action& onClose) {
  const DialogOptions options{.title = "Popup/Offline"};
  auto* popup = AddPopup<OfflinePopup>(
      parent, std::move(name), {.size = kDialogSize, .title = options.title, .onClose = onClose});
  popup->contentLabelLocalizeComponent = AddDialogMessage(popup->node, options);
  popup->buttonLocalizeComponent = AddDialogButtons(popup->node, options, onTry, {}).ok->buttonText;
  return popup;
}

SkillPopup* AddSkillPopup(Node* parent, std::string name, const Action& onClose) {
  auto* popup = AddPopup<SkillPopup>(
      parent, std::move(name),
      {.size = {9.6f, 5.6f}, .title = "Popup/NewSkill", .sound = PopupSound::prize});
  Node* root = popup->node;
  AddHalo(root, "Rays", {.at = {-2.85f, 0.4f}, .size = 3.7f, .rays = true});
  popup->skillIcon =
      AddPortrait(root, "Icon", {.at = {-2.85f, 0.4f}, .size = {2.3f, 2.3f}, .round = true});
  // The sheet spans x from -1.15 to 4.35, which leaves the left side to the icon, whose edge ends
  // at -1.7.
  AddPanel(root, "Sheet", {.at = {1.6f, 0.4f}, .size = {5.5f, 3.1f}, .kind = PanelKind::Parchment});
  popup->skillName =
      AddLabel(root, "Name", {.at = {1.6f, 1.42f}, .size = {4.9f, 0}, .role = Role::InkHeading});
  popup->skillDesc =
      AddLabel(root, "Description", {.at = {1.6f, 0.05f}, .size = {4.9f, 2}, .role = Role::Ink});
  AddButton(
      root, "Ok",
      {.at = {0, -1.92f}, .term = "Popup/Ok", .kind = ButtonKind::Primary, .onClick = onClose});
  return popup;
}

// No button is added here: it is closed through the frame's onClose.
CharacterInfoPopup* AddCharacterInfo(Node* parent, std::string name, const Action& onClose) {
  auto* popup = AddPopup<CharacterInfoPopup>(
      parent, std::move(name),
      {.size = {8, 5.6f}, .sound = PopupSound::subtle, .onClose = onClose});
  Node* root = popup->node;
  popup->parchmentImage =
      AddPanel(root, "Sheet", {.size = {7.1f, 4.7f}, .kind = PanelKind::Parchment});
  popup->charName =
      AddLabel(root, "Name", {.at = {0, 1.7f}, .size = {6.2f, 0}, .role = Role::InkHeading});
  popup->charDesc =
      AddLabel(root, "Description", {.at = {0, -0.4f}, .size = {6.2f, 3.3f}, .role = Role::Ink});
  return popup;
}

}  // namespace kit

ExitGamePopup* BuildExitGamePopup(Node* parent) {
  BuildScope scope;
  const kit::DialogOptions options{.message = "Popup/QuitQuestion",
                                   .ok = "Popup/Quit",
                                   .cancel = "Popup/Stay",
                                   .dangerous = true};
  auto* popup = kit::AddPopup<ExitGamePopup>(parent, "ExitGamePopup", kit::DialogFrame(options));
  kit::AddDialogMessage(popup->node, options);
  kit::AddDialogButtons(popup->node, options, {popup, "ClickQuit"}, {popup, "ClickStay"});
  // Switched on last, when the message and both buttons are in place.
  popup->SetActive(true);
  return popup;
}

}  // namespace sb
