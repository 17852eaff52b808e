/*
 * Shows a category as a row of at most poolSize cards that are reused while the row is dragged.
 * InitShopView fills dataList, builds the cards and then the paging dots; Update and
 * ItemIsInvisible watch the drag and let RecycleCard move the trailing card to the leading side.
 * itemsPool stays in row order, and each card's itemDataIndex ties it to dataList. The goods form
 * a ring: after the last one comes the first.
 */
#include <algorithm>

#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/ui/Widgets.h"
#include "rules/ShopDataManager.h"
#include "screens/shop/DotItem.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ShopDialog.h"

namespace nestvale {
namespace {

/// Of the first cards that leave in one direction only one is recycled, which keeps two behind for a turn.
constexpr int SKIP_COUNT = 3;

bool HasId(const FlingerItemData& good, const std::string& id) {
    if (const auto* item = dynamic_cast<const ShopItemData*>(&good)) return item->ItemId == id;
    const auto* bird = dynamic_cast<const ShopBirdData*>(&good);
    return bird && bird->BirdId == id;
}

}  // namespace

void ShopDialog::InitShopView(const Records<FlingerItemData>& list, const std::string& id) {
    dataList = list;
    // The cards come first, because the dots light up by the curItemsStartIndex that
    // CreateShopItems sets.
    CreateShopItems(id);
    UpdatePaging();
}

void ShopDialog::RefreshShopView() {
    // CreateShopItems appends to itemsPool, so the old cards have to be gone before it runs.
    ClearShopView();
    CreateShopItems({});
}

void ShopDialog::ClearShopView() {
    itemsPool.clear();
    uiGrid->GetObject().DestroyChildren();
}

void ShopDialog::CreateShopItems(const std::string& id) {
    invisibleCount = 0;
    skipItemIsInvisibleCall = true;
    emptyItemsLabel->SetVisible(dataList.empty());

    const int shown = std::min(GetGoodsCount(), poolSize);
    const int wanted = FindStartIndex(id);
    // The row starts early enough to fill every card, and the rest is scrolled: with 20 goods, 8
    // cards and good 15 wanted, it starts at 12 and ScrollPast moves on by 3 cards.
    curItemsStartIndex = std::min(wanted, GetGoodsCount() - shown);
    for (int place = 0; place < shown; ++place) {
        itemsPool.push_back(ui::Layout::Instantiate("shop/card.xml", uiGrid)->AddComponent<FlingerItem>(this));
    }
    FillPool(curItemsStartIndex);
    uiGrid->Reposition();
    ScrollPast(wanted - curItemsStartIndex);
}

int ShopDialog::FindStartIndex(const std::string& id) const {
    const bool fitsPool = GetGoodsCount() <= poolSize;
    if (id.empty()) return fitsPool ? 0 : ShopDataManager::GetInstance().GetCurCagegoryIndex(curCategory);

    const auto found = std::ranges::find_if(dataList, [&](const auto& good) { return HasId(*good, id); });
    if (found != dataList.end()) return static_cast<int>(found - dataList.begin());
    return fitsPool ? 0 : curItemsStartIndex;
}

void ShopDialog::ScrollPast(int cardCount) {
    const float window = shopDraggablePanel->padding.Shrink(shopDraggablePanel->GetLocalRect()).Size().x;
    const float hidden = shopDraggablePanel->GetContentBounds().Size().x - window;
    // The position is a share of the hidden width: 3 cards of 100 with 400 hidden give 0.75. A row
    // that fits has nothing to divide by and stays at 0.
    const float dragAmountX = hidden > 0 ? static_cast<float>(cardCount) * uiGrid->cell.x / hidden : 0;
    shopDraggablePanel->SetPosition(dragAmountX);
}

void ShopDialog::FillCard(FlingerItem& card, int dataIndex) {
    // Wraps a step beyond either end: of 20 goods, -1 becomes 19 and 20 becomes 0. The list must
    // not be empty, as the remainder would divide by zero.
    card.itemDataIndex = (dataIndex + GetGoodsCount()) % GetGoodsCount();
    card.InitFlingerItem(dataList.at(card.itemDataIndex));
}

void ShopDialog::FillPool(int firstIndex) {
    for (const Ref<FlingerItem>& card : itemsPool) FillCard(*card, firstIndex++);
}

void ShopDialog::SaveResumePosition() {
    const auto first = std::ranges::find_if(itemsPool, [](const auto& card) { return card->verifyVisibility(); });
    if (first == itemsPool.end()) return;
    ShopDataManager::GetInstance().SetCurCategoryIndex((*first)->itemDataIndex, curCategory);
}

bool ShopDialog::IsInView(const FlingerItem& card) const {
    return shopDraggablePanel->IsInView(*card.panel);
}

// A card that leaves behind is not always in time: at either end of a fresh row, and after a turn, none does.
void ShopDialog::Update() {
    Dialog::Update();
    if (NeedsCardAhead()) RecycleCard();
}

bool ShopDialog::NeedsCardAhead() const {
    const float momentum = shopDraggablePanel->GetMomentum();
    if (skipItemIsInvisibleCall || momentum == 0 || itemsPool.empty()) return false;
    // The card at the leading end being in view means that the row has nothing more to show in
    // that direction.
    return IsInView(momentum > 0 ? *itemsPool.front() : *itemsPool.back());
}

void ShopDialog::ItemIsInvisible() {
    const int direction = shopDraggablePanel->GetMomentum() > 0 ? 1 : -1;
    const int before = std::abs(invisibleCount);
    if (invisibleCount * direction < 0) invisibleCount = 0;
    // The sign holds the direction and the size the length of the run: in one direction the first
    // card is recycled at 0, the next two, at 1 and 2, are kept, and from 3 on each asks for
    // recycling.
    invisibleCount += direction;
    if (!skipItemIsInvisibleCall && (before == 0 || before >= SKIP_COUNT)) RecycleCard();
}

void ShopDialog::RecycleCard() {
    if (GetGoodsCount() <= poolSize) return;
    const bool goesBack = shopDraggablePanel->GetMomentum() > 0;
    const Ref<FlingerItem> leading = goesBack ? itemsPool.front() : itemsPool.back();
    const Ref<FlingerItem> trailing = goesBack ? itemsPool.back() : itemsPool.front();
    // A card still on screen would jump away before the player's eyes, so it stays.
    if (trailing->verifyVisibility()) return;

    const int step = goesBack ? -1 : 1;
    const Vec2 stride{static_cast<float>(step) * uiGrid->cell.x, 0};
    trailing->panel->SetLocalPosition(leading->panel->GetLocalPosition() + stride);
    FillCard(*trailing, leading->itemDataIndex + step);
    // Keeps the pool in row order: going back, the last card becomes the first, otherwise the
    // first becomes the last.
    std::rotate(itemsPool.begin(), goesBack ? itemsPool.end() - 1 : itemsPool.begin() + 1, itemsPool.end());
    SelectDotOf(trailing->itemDataIndex - step);
}

void ShopDialog::RemoveInventoryItem() {
    if (!currentInventoryItem) return;
    const int removed = std::exchange(currentInventoryItem, nullptr)->itemDataIndex;
    int first = itemsPool.front()->itemDataIndex;
    // The gap closes from the right, unless only the left has more to show.
    const bool endsView = itemsPool.back()->itemDataIndex == GetGoodsCount() - 1;
    // Goods behind the gap move down by one. With 20 goods and cards for 12 to 19, removing 15
    // starts the row at 11, so that 11 to 18 fill all 8 cards.
    if (removed < first || (endsView && first > 0)) --first;

    dataList.erase(dataList.begin() + removed);
    if (std::ssize(itemsPool) > GetGoodsCount()) {
        const bool isAtStart = itemsPool.front()->verifyVisibility();
        const auto spare = isAtStart ? itemsPool.end() - 1 : itemsPool.begin();
        (*spare)->GetObject().Destroy();
        itemsPool.erase(spare);
        if (isAtStart) shopDraggablePanel->ResetPosition();
    }
    // Runs after the erase, since FillCard wraps by the new count.
    FillPool(first);

    emptyItemsLabel->SetVisible(dataList.empty());
    curItemsStartIndex = itemsPool.empty() ? 0 : itemsPool.front()->itemDataIndex;
    UpdatePaging();
}

void ShopDialog::UpdatePaging() {
    // For 45 goods, at most 10 dots and a default of 3, each dot stands for 4 goods, and the 11
    // dots that result are cut to 10.
    itemsPerDot = std::max(defaultItemsPerDot, GetGoodsCount() / dotMaxCount);
    CreatePagingDots(std::min(GetGoodsCount() / itemsPerDot, dotMaxCount));
}

void ShopDialog::CreatePagingDots(int dotsCount) {
    const int curDotIndex = std::min(curItemsStartIndex / itemsPerDot, dotsCount - 1);
    dotsGridView->GetObject().DestroyChildren();
    pagingDots.clear();
    for (int index = 0; index < dotsCount; ++index) {
        const Ref<DotItem> dot = ui::Layout::Instantiate("shop/dot.xml", dotsGridView)->AddComponent<DotItem>();
        dot->dotToggleBtn->SetOn(index == curDotIndex);
        dot->dotToggleBtn->onClick += Bind(this, [this, index] { InitDotClick(index); });
        pagingDots.push_back(dot);
    }
    dotsGridView->Reposition();
}

void ShopDialog::InitDotClick(int index) {
    FillPool(index * itemsPerDot);
    shopDraggablePanel->ResetPosition();
}

void ShopDialog::SelectDotOf(int dataIndex) {
    const int lastDot = static_cast<int>(pagingDots.size()) - 1;
    // Goods left over by the cap count for the last dot: with 10 dots of 4, good 44 gives 10 and
    // is held at 9.
    pagingDots.at(std::clamp((dataIndex - 1) / itemsPerDot, 0, lastDot))->dotToggleBtn->SetOn(true);
}

}  // namespace nestvale
