#include "backends/Backends.h"
#include "backends/store/LocalStore.h"
#include "game/services/store/IAPManager.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

TEST(PriceText, KeepsTheStoresFormat) {
    const struct {
        const char* price;
        double quantity;
        bool isPsychological;
        const char* currency;
        const char* expected;
    } CASES[] = {
        {"9,99 €", 19.98, true, "EUR", "19,99 €"},
        {"$4.99", 9.98, true, "USD", "$9.99"},
        {"$4.99", 9.2, true, "USD", "$8.99"},
        {"12,5 zł", 25.0, true, "PLN", "24,9 zł"},
        {"¥650", 1300, true, "JPY", "¥1300"},
        {"$4.99", 9.98, false, "USD", "$9.98"},
        {"", 3, true, "USD", ""},
        {"Free", 3, true, "USD", "Free"},
        // A last group of three digits groups thousands, unless the currency has three decimals.
        {"¥1,299", 2598, true, "JPY", "¥2598"},
        {"$4.990", 9980, true, "CLP", "$9980"},
        {"1.234,56 €", 2469.12, false, "EUR", "2469,12 €"},
        {"KWD 1.550", 3.1, false, "KWD", "KWD 3.100"},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(IAPManager::ReplaceQuantityInLocalizedPrice(c.price, c.quantity, c.isPsychological, c.currency),
                  c.expected)
            << c.price << " " << c.quantity;
    }
}

class Purchases : public GameTest {
protected:
    void OpenStore() {
        LoadCommon();
        _started = IAPManager::onPurchaseStarted.Subscribe([this](const std::string& id) { started.push_back(id); });
        _finished = IAPManager::onPurchaseFinished.Subscribe(
            [this](const IAPManager::IAPPurchase& purchase) { finished.push_back(purchase); });
        IAPManager::instance->Initialize();
        ASSERT_TRUE(game.RunUntil([] { return IAPManager::instance->isInitialized(); }, 3));
    }

    static LocalStore& Store() { return dynamic_cast<LocalStore&>(Backends::Purchases()); }

    std::vector<std::string> started;
    std::vector<IAPManager::IAPPurchase> finished;

private:
    Subscription _started, _finished;
};

TEST_F(Purchases, AreOnSaleAtTheStoresPrices) {
    Play("backends \"storefront: ES\"");
    OpenStore();
    EXPECT_TRUE(IAPManager::instance->IsProductPriceInitialized("coins.small"));
    EXPECT_EQ(IAPManager::instance->GetProductLocalizedPrice("coins.small"), "1,09 €");
    EXPECT_DOUBLE_EQ(IAPManager::instance->GetProductQuantityPrice("coins.large"), 5.49);
    EXPECT_EQ(IAPManager::instance->GetProductSymbolPrice("coins.large"), "EUR");
    for (const char* unknown : {"coins.huge", ""}) {
        EXPECT_FALSE(IAPManager::instance->IsProductPriceInitialized(unknown));
        EXPECT_EQ(IAPManager::instance->GetProductLocalizedPrice(unknown), "-");
        EXPECT_EQ(IAPManager::instance->GetProductSymbolPrice(unknown), "");
    }
}

TEST_F(Purchases, FailAtOnceWhenTheStoreIsAbsentOrDoesNotSellTheProduct) {
    LoadCommon();
    auto finishedNow = [&](const std::string& id) {
        finished.clear();
        IAPManager::instance->BuyProductID(id);
        return finished.size() == 1 && finished[0].ident == id && !finished[0].success;
    };
    Subscription record = IAPManager::onPurchaseFinished.Subscribe(
        [this](const IAPManager::IAPPurchase& purchase) { finished.push_back(purchase); });
    EXPECT_TRUE(finishedNow("coins.small"));
    IAPManager::instance->Initialize();
    ASSERT_TRUE(game.RunUntil([] { return IAPManager::instance->isInitialized(); }, 3));
    EXPECT_TRUE(finishedNow("coins.huge"));

    bool isRestoring = false;
    Subscription restore = IAPManager::onRestorePurchasesStarted.Subscribe([&] { isRestoring = true; });
    Backends::Settings().storeRestores = false;
    EXPECT_FALSE(IAPManager::instance->RestorePurchases());
    EXPECT_FALSE(isRestoring);
}

TEST_F(Purchases, StayPendingUntilTheyAreGranted) {
    OpenStore();
    IAPManager::instance->BuyProductID("coins.small");
    EXPECT_EQ(started, std::vector<std::string>{"coins.small"});
    Play("wait 0.1\nexpect-text store.sheet.test\npurchase confirm");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].success);
    EXPECT_EQ(finished[0].ident, "coins.small");
    ASSERT_EQ(IAPManager::instance->GetUnclaimedPurchases().size(), 1u);
    ASSERT_EQ(Store().PendingOrders().size(), 1u);

    EXPECT_FALSE(IAPManager::instance->ClaimPurchase("LOCAL.999"));
    EXPECT_TRUE(IAPManager::instance->ClaimPurchase(finished[0].transaction));
    game.RunFor(0.1);
    EXPECT_TRUE(Store().PendingOrders().empty());
    EXPECT_TRUE(IAPManager::instance->GetUnclaimedPurchases().empty());
}

TEST_F(Purchases, CancelledOrDeclinedLeaveNothingPending) {
    OpenStore();
    IAPManager::instance->BuyProductID("coins.small");
    Play("purchase cancel");
    Play("backends \"faults: {Purchase: Fail}\"");
    IAPManager::instance->BuyProductID("coins.large");
    Play("purchase confirm");
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_FALSE(finished[0].success || finished[1].success);
    EXPECT_EQ(finished[1].ident, "coins.large");
    EXPECT_TRUE(Store().PendingOrders().empty());
}

}  // namespace
}  // namespace vantrel
