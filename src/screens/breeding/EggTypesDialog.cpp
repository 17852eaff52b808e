/*
 * Drives a paged dialog from one table, in which an entry's index is also the number of its page
 * and its toggle. OnAdded collects the toggles in table order, Start loads an egg into each, and
 * ShowPage fills the one description and picture that all pages share. Describe gives out the same
 * texts without needing a dialog.
 */
#include "screens/breeding/EggTypesDialog.h"

#include <algorithm>
#include <array>

#include "creature/OptimalSpineManager.h"
#include "creature/SpineEggBird.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// Holds the text by pointer, so the table can be constexpr while the string itself is read only
// when a page is shown.
struct Page {
    const std::string* text;
    const char* picture;
};

/// One for each egg type, from the first.
constexpr std::array<Page, 5> PAGES{{
    {&StringsConstants::egg_type1, "bird_male"},
    {&StringsConstants::egg_type2, "bird_yellow"},
    {&StringsConstants::egg_type3, "bird_blue"},
    {&StringsConstants::egg_type4, "bird_violet"},
    {&StringsConstants::comming_soon, "question_mark"},
}};

}  // namespace

// Type 1 reads entry 0, and types above FIRE_EGG_TYPE share that egg's text. Type 0 would give
// index -1, which turns into a huge unsigned number, and at() throws.
const std::string& EggTypesDialog::Describe(int eggType) {
    // The winter egg's page is only a teaser; its chick is as exotic as the fire egg's.
    return *PAGES.at(std::min(eggType, SpineEggBird::FIRE_EGG_TYPE) - 1).text;
}

void EggTypesDialog::OnAdded() {
    ui::Find(*this, "Description", desc);
    ui::Find(*this, "Child", child);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &EggTypesDialog::Hide);
    for (std::size_t i = 0; i < PAGES.size(); ++i) {
        // The names in the layout count from 1 and the pages from 0, so "Egg 1" opens page 0.
        pageToggles.push_back(ui::Find<ui::Toggle>(*this, "Egg " + std::to_string(i + 1)));
        pageToggles.back()->onClick += Bind(this, [this, i] { ShowPage(i); });
    }
}

void EggTypesDialog::Start() {
    // Those of the two parents in the pictures.
    const std::vector<std::string> colors{"0x8ED654", "0x4AA8F0", "0xFFE14D"};
    int eggType = SpineEggBird::ORDINARY_EGG_TYPE;
    for (const Ref<ui::Toggle>& toggle : pageToggles) {
        OptimalSpineManager::GetInstance().LoadRouletteEgg(eggType++, ui::Find<ui::Picture>(toggle, "Egg"), colors);
    }
}

void EggTypesDialog::Show() {
    Dialog::Show();
    // Each opening starts at the first page, whichever was shown last.
    ShowPage(0);
}

void EggTypesDialog::ShowPage(std::size_t index) {
    // Show comes here without a tap, so the toggle has to be set to match the page.
    pageToggles.at(index)->SetOn(true);
    desc->SetText(*PAGES.at(index).text);
    LabPictures::ShowBuiltIn(child, PAGES.at(index).picture);
}

}  // namespace nestvale
