#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/Records.h"
#include "engine/ui/Fwd.h"
#include "screens/breeding/BreedWheel.h"
#include "screens/breeding/RoulettEggController.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdController;
class BirdData;
class BreedLabItem;
struct BreedLogData;
class BreedLogItem;
class Cameo;
class EggStick;
class ElixirItem;
class ParticlesSpecial;
class SpecialBreedTimer;
class WheelView;

/// The breeding lab. The player picks a pair and perhaps an elixir, pays, and spins a wheel for the kind of egg; a
/// second tab lists the past breedings. Its body is split by concern, one file for each group of private members.
class BreedLabDialog final : public Dialog {
public:
    using EggColorMode = BreedWheel::EggColorMode;

    /// None until the lab has been opened once.
    static inline Ref<BreedLabDialog> instance;

    /// A paid wheel is waiting for Finish, so neither the back key nor the close button leaves the lab.
    bool isSpinMode = false;
    Ref<SpecialBreedTimer> specialBreedTimer;
    /// Newest first. BreedManager adds to it once it has been fetched.
    Records<BreedLogData> logsDataList;
    bool isRequestSentFlag = false;

    void Show() override;
    void Hide() override;

    // The scene keeps the lists in step with the cage.
    static void UpdateObjects();
    void AddItem(const Ref<BirdController>& bird);
    void RemoveItem(const Ref<BirdController>& bird);
    void ChangeItemAge(const Ref<BirdController>& bird);
    void UpdateTimers();

    /// While a special breed runs, new wheels have no special band.
    void HideSpecialSector() { isSpecialBreed = true; }
    void ShowSpecialSector() { isSpecialBreed = false; }
    /// Points the player at Finish.
    void ShakeButton();
    void InitElixir(const ElixirItem& item);
    /// A lab breeding's club experience: sent to the club, told in its chat, and shown flying to the chat button.
    static void GrantClubExp(int exp);

private:
    /// The list and the choice of one sex.
    struct Side {
        Ref<ui::ScrollView> panel;
        Ref<ui::Grid> grid;
        Ref<Cameo> cameo;
        std::vector<Ref<BreedLabItem>> items;
        /// The record, not the row: rows come and go while a wheel is shown.
        std::shared_ptr<BirdData> parent;

        Ref<BreedLabItem> FindItem(const BirdData& bird) const;
        /// The chosen bird, while it is still in the cage.
        Ref<BirdController> FindParent() const;
        void Deselect();
        /// Shows the birds of one species only, or else all.
        void Filter(const std::optional<std::string>& specie);
    };

    /// Something that makes room for the wheel.
    struct Slide {
        Ref<GameObject> object;
        Vec2 home;
        Vec2 aside;
    };

    // Opening, closing and the tabs
    void OnAdded() override;
    void Start() override;
    void Update() override;
    void OnTweenComplete() override;
    void BindButtons();
    void ShowSpecialBreedTime();
    void SetWheelView(bool showsWheel);
    void SetExitsVisible(bool visible);
    void ChangeToBreedView();
    void ChangeToLogView();
    void OnClose();
    void AddElixir();
    void InitEggTypesDialog();

    Ref<GameObject> breedView, logView, breedBg, breedBgShort, rouletteContainer;
    Ref<ui::Button> closeBtn, breedBtn, finishBtn, eggBtn1, eggBtn2;
    Ref<ui::Toggle> birdToggle, logToggle;
    Ref<ui::Label> coinsLabel, feathersLabel;
    std::vector<Slide> slides;

    // Choosing the pair and the elixir
    void InitItems();
    void CreateBreedItem(const Ref<BirdController>& bird);
    void ParentSelected(BreedLabItem& item);
    void ResetParents();
    void ResetElixir();
    void ShowReadiness();
    int GetBreedPrice() const;
    Side& SideOf(const BirdData& bird);

    Side female, male;
    /// The sex that was chosen first filters the other list.
    Side* firstChosen = nullptr;
    int itemsCounter = 0;
    std::optional<ElixirData> elixirData;
    Ref<ui::Picture> elixir;
    Ref<GameObject> elixirSpriteObject, breedPriceContainer;
    Ref<ui::Button> addElixirObject;
    Ref<ui::Label> breedBriceLabel;

    // Paying and finishing
    void AnimateLeftContainer();
    void Breed();
    void ElixirBreed();
    /// Asks for the egg; `goalPrice`, if any, counts for the goals once it is laid.
    void SendBreeding(std::optional<int> goalPrice = std::nullopt);
    bool RequireParents() const;
    void AddClanExp();

    /// Until the first Finish of a paid start.
    bool isClubExpDue = false;

    // The wheels
    std::optional<BreedWheel::Tables> FindTables(int wheelId) const;
    bool CanOfferSpecialWheel() const;
    void initRoulette(int wheelId);
    void SetSpinMode(bool isOn);
    void OnSpinButtonClicked();
    void OnRotationComplete();
    void FinishButtonEnabled(bool isEnabled);
    void ChangeRoulette();
    void OnSpecialNoticeClosed();
    void ResetWheels();

    std::map<int, Ref<WheelView>> wheelViews;
    std::optional<BreedWheel> wheel;
    Ref<WheelView> wheelView;
    Ref<EggStick> eggStick;
    Ref<ParticlesSpecial> particlesSpecial;
    EggColors eggColors;
    EggColorMode eggColorMode = EggColorMode::parent;
    bool isSpinning = false;
    bool isSpecialBreed = false;

    // The log
    void InitLogs();
    void GetLogsSuccess(const Json& answer);
    void SetLogItems();
    void LogItemSelected(BreedLogItem& item);

    Ref<ui::ScrollView> logsPanel;
    Ref<ui::Grid> logsGrid;
    Ref<BreedLogItem> currentLogItem;
    Ref<Cameo> parentMale, parentFemale, child;
    Ref<ui::Picture> logElixir;
};

}  // namespace nestvale
