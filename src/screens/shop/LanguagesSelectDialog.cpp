#include "screens/shop/LanguagesSelectDialog.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "shell/dialog/LanguagesItem.h"

namespace nestvale {
namespace {

/// More languages than this take two columns, and more lines than this scroll.
constexpr int MOST_LINES = 5;
/// What the frame and the list's edges add to the rows, in widget units.
constexpr Vec2 MARGINS{116, 96};

}  // namespace

void LanguagesSelectDialog::OnAdded() {
    ui::Find(*this, "Rows", uiGrid);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &LanguagesSelectDialog::Hide);
}

void LanguagesSelectDialog::Init() {
    const auto& languages = DataManager::Config().supportedLanguages;
    uiGrid->GetObject().DestroyChildren();
    for (const SupportedLanguageData& language : languages) {
        LanguagesItem::Create(uiGrid->GetObject())->InitLanguageItem(this, language);
    }

    const int count = static_cast<int>(languages.size());
    const int columns = count <= MOST_LINES ? 1 : 2;
    const int lines = std::clamp((count + columns - 1) / columns, 1, MOST_LINES);
    uiGrid->columns = columns;
    uiGrid->Reposition();
    GetObject().GetComponent<ui::Widget>()->SetSize(uiGrid->cell * Vec2(columns, lines) + MARGINS);
}

}  // namespace nestvale
