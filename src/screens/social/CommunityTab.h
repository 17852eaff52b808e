#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"
#include "util/Json.h"

namespace nestvale {

/// Players to make friends with: a random choice of the server's, or those found by a name.
class CommunityTab final : public Component {
public:
    void InitCommunityView(const std::string& friendName);
    void SearchUser();

private:
    void OnAdded() override;
    void ShowUsers(const Json& answer);

    Ref<ui::TextInput> input;
    Ref<ui::ScrollView> communityPanel;
    Ref<GameObject> gridView;
};

}  // namespace nestvale
