/*
 * Fills a simple notice with the caller's texts and image, and closes it on Ok.
 */
#include "screens/breeding/SpecialRouletteDIalog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void SpecialRouletteDIalog::OnAdded() {
    ui::Find(*this, "Title", title);
    ui::Find(*this, "Description", desc);
    ui::Find(*this, "Image", image);
    ui::Find<ui::Button>(*this, "Ok")->onClick += Bind(this, &SpecialRouletteDIalog::Hide);
}

// Only sets the contents and does not open the dialog. The description comes before the title, and
// swapped arguments would still compile.
void SpecialRouletteDIalog::Init(const std::string& descStr, const std::string& titleStr,
                                 const std::string& imageName) {
    desc->SetText(descStr);
    title->SetText(titleStr);
    image->SetSprite(imageName);
}

}  // namespace nestvale
