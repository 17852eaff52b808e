#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct ClanData;
struct ClanMemberData;

/// A member on the club page. A tap unfolds what the player's role allows to be done with that member.
class ClanMemberItem final : public Component {
public:
    void InitMemberItem(std::shared_ptr<ClanMemberData> member, std::shared_ptr<ClanData> club);
    const std::string& GetUserId() const;
    void UpdateRole(const std::string& role);

    /// Folds the one row that is unfolded.
    static void ResetCurrentPanel();

private:
    void OnAdded() override;
    void InitMemberItemListener();
    void Visit();
    void Promote();
    void Demote();
    void KickOut();
    void Ban();
    void Ask(const std::string& question, void (ClanMemberItem::*onOk)());
    void PromoteUser();
    void DemoteUser();
    void KickOutUser();
    void BanUser();
    void ChangeRole(const std::string& role, const std::string& messageType);

    static inline Ref<ui::Widget> currentPanel;

    std::shared_ptr<ClanMemberData> clanMemberData;
    std::shared_ptr<ClanData> clanData;
    Ref<ui::Widget> controlPanel;
    Ref<ui::Button> visitButton, promoteButton, demoteButton, kickOutButton, banButton;
};

}  // namespace nestvale
