/*
 * Builds one row of the language list, fills it and reacts to a tap on it. Create instantiates the
 * layout and adds the component, whose OnAdded finds the widgets that InitLanguageItem then fills.
 * The flag picture comes later: the next Update requests it, and ImgDownloadComplete puts it into
 * the row.
 */
#include "shell/dialog/LanguagesItem.h"

#include <filesystem>

#include "engine/ui/Widgets.h"
#include "loader/DataLoader.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/Dialog.h"
#include "shell/texts/LocalizationManager.h"
#include "util/Util.h"

namespace nestvale {

namespace {

constexpr Color activeLabelColor = Color::WHITE;
constexpr Color defaultLabelColor = Color::FromRgb(0x5a3a22);

}  // namespace

Ref<LanguagesItem> LanguagesItem::Create(const Ref<GameObject>& parent) {
    return ui::Layout::Instantiate("shell/language_item.xml", parent)->AddComponent<LanguagesItem>();
}

void LanguagesItem::OnAdded() {
    ui::Find(*this, "Flag", flagImage);
    ui::Find(*this, "Name", countryName);
    ui::Find(*this, "Active Frame", activeFrame);
    GetObject().GetComponent<ui::Button>()->onClick += Bind(this, &LanguagesItem::HandleClick);
}

void LanguagesItem::InitLanguageItem(const Ref<Dialog>& list, const SupportedLanguageData& language) {
    languagesSelectDialog = list;
    supportedLanguageData = language;
    GetObject().name = language.language;
    countryName->SetText(language.language);
    flagImage->texture = nullptr;
    // Only asks for the picture; the next Update makes the request, once for each call of this
    // method.
    downloadImage = true;
    MarkActive(language.language == LocalizationManager::GetUserCurrentLanguage());
}

void LanguagesItem::MarkActive(bool isCurrent) {
    activeFrame->SetVisible(isCurrent);
    countryName->color = isCurrent ? activeLabelColor : defaultLabelColor;
    ui::Label::Format format = countryName->GetFormat();
    // Only the current language is outlined, in the brown that the other rows use for their text.
    format.hasOutline = isCurrent;
    format.outlineColor = defaultLabelColor;
    countryName->SetFormat(format);
}

void LanguagesItem::Update() {
    // Reading the flag also clears it, so later frames do not repeat the download.
    if (!std::exchange(downloadImage, false)) return;
    std::filesystem::create_directories(Constants::LANGUAGES_PATH());
    HttpClientManager::GetInstance().Download(Constants::HOST_URL() + supportedLanguageData->icon,
                                              Constants::LANGUAGES_PATH(), /*isImportant=*/false,
                                              Bind(this, &LanguagesItem::ImgDownloadComplete));
}

void LanguagesItem::ImgDownloadComplete(const std::string& path) {
    // If the row has been given another language meanwhile, a late picture for the former one is
    // dropped. Only the last segments can match, as one path is local and the other is relative to
    // the host.
    if (Util::LastSegment(path) != Util::LastSegment(supportedLanguageData->icon)) return;
    flagImage->texture = DataLoader::getInstance().FindTexture(path);
}

void LanguagesItem::HandleClick() {
    // A row that InitLanguageItem has not filled yet has neither a language nor a list to hide.
    if (!supportedLanguageData) return;
    const std::string language = supportedLanguageData->language;
    languagesSelectDialog->Hide();
    LocalizationManager::SetNewLanguage(language);
}

}  // namespace nestvale
