#pragma once

#include <optional>
#include <string>

#include "data/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class Dialog;

/// One row of the language list: a flag and a name. A tap restarts the game in that language.
///
///     LanguagesItem::Create(grid)->InitLanguageItem(this, language);
class LanguagesItem final : public Component {
public:
    /// A row of 250 x 58 widget units.
    static Ref<LanguagesItem> Create(const Ref<GameObject>& parent);

    /// The row takes the language's name as its own.
    void InitLanguageItem(const Ref<Dialog>& list, const SupportedLanguageData& language);
    void ShowActiveFrame() { MarkActive(true); }
    void HideActiveFrame() { MarkActive(false); }

private:
    void OnAdded() override;
    void Update() override;

    void MarkActive(bool isCurrent);
    void HandleClick();
    void ImgDownloadComplete(const std::string& path);

    Ref<ui::Picture> flagImage;
    Ref<ui::Label> countryName;
    Ref<ui::Sprite> activeFrame;

    Ref<Dialog> languagesSelectDialog;
    std::optional<SupportedLanguageData> supportedLanguageData;
    bool downloadImage = false;
};

}  // namespace nestvale
