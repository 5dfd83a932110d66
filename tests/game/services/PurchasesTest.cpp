/*
 * Follows a purchase from its price on sale to the coins in the save. IAPManager reports the start
 * and end of each purchase through events, which the tests record, while LocalStore keeps the
 * order pending until it is confirmed. Between the two stands GrantPurchase, which runs the
 * caller's grant and saves it together with the order's transaction. The tests hold the manager's
 * unclaimed list, the store's pending list and the saved player against each other, with faults in
 * the store and on the disk.
 */
#include "backends/Backends.h"
#include "backends/store/LocalStore.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/SaveCommit.h"
#include "game/save/player/SavePlayer.h"
#include "game/services/store/IAPManager.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

TEST(PriceText, KeepsTheStoresFormat) {
    // A psychological price is a whole amount less one step of the last decimal shown: 9.2 becomes
    // 9 and then 8.99, and 25.0 with a single decimal becomes 24,9. The symbol, its side, the
    // decimal sign and the number of decimals come from the original text, while thousands
    // separators are dropped. A text without digits comes back unchanged.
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
    // The recorders are attached before the manager initializes, so that no event of the opening
    // store is missed.
    void OpenStore() {
        LoadCommon();
        _started = IAPManager::onPurchaseStarted.Subscribe([this](const std::string& id) { started.push_back(id); });
        _finished = IAPManager::onPurchaseFinished.Subscribe(
            [this](const IAPManager::IAPPurchase& purchase) { finished.push_back(purchase); });
        IAPManager::instance->Initialize();
        ASSERT_TRUE(game.RunUntil([] { return IAPManager::instance->isInitialized(); }, 3));
    }

    // The cast to a reference throws if another kind of store is in use, instead of handing out a
    // null.
    static LocalStore& Store() { return dynamic_cast<LocalStore&>(Backends::Purchases()); }

    // Both lists keep the order of the events and grow until a test clears them.
    std::vector<std::string> started;
    std::vector<IAPManager::IAPPurchase> finished;

private:
    // Declared after the lists, so they are destroyed before the lists that their callbacks write
    // to.
    Subscription _started, _finished;
};

TEST_F(Purchases, AreOnSaleAtTheStoresPrices) {
    // The storefront is chosen before the store opens, as that is when the prices are fetched.
    Play("backends \"storefront: ES\"");
    OpenStore();
    EXPECT_TRUE(IAPManager::instance->IsProductPriceInitialized("coins.small"));
    EXPECT_EQ(IAPManager::instance->GetProductLocalizedPrice("coins.small"), "1,09 €");
    EXPECT_DOUBLE_EQ(IAPManager::instance->GetProductQuantityPrice("coins.large"), 5.49);
    // Despite its name this gives the currency's code, not its sign.
    EXPECT_EQ(IAPManager::instance->GetProductSymbolPrice("coins.large"), "EUR");
    for (const char* unknown : {"coins.huge", ""}) {
        EXPECT_FALSE(IAPManager::instance->IsProductPriceInitialized(unknown));
        // An unknown product shows a dash, so a label is not left blank.
        EXPECT_EQ(IAPManager::instance->GetProductLocalizedPrice(unknown), "-");
        EXPECT_EQ(IAPManager::instance->GetProductSymbolPrice(unknown), "");
    }
}

TEST_F(Purchases, FailAtOnceWhenTheStoreIsAbsentOrDoesNotSellTheProduct) {
    // OpenStore would initialize the manager, but the first purchase here has to meet a store that
    // is not there yet.
    LoadCommon();
    // No frame runs between the call and the check, so the failure must be reported from within
    // BuyProductID, exactly once and under the requested id.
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
    // A refused restore must not announce a start, since no end would follow it.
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

    int grants = 0;
    const auto grant = [&](SaveCommit& commit) {
        ++grants;
        CurrencyManager::Add({CurrencyDataInventory::instance().softCoinsCurrency, 25'000}, "iap_currency", commit);
    };
    // A transaction that was never bought is refused before the grant is called.
    EXPECT_FALSE(IAPManager::instance->GrantPurchase("LOCAL.999", grant));
    EXPECT_EQ(grants, 0);
    const int before = CurrencyManager::GetSoftCoins().quantity;
    EXPECT_TRUE(IAPManager::instance->GrantPurchase(finished[0].transaction, grant));
    // The second call for the same transaction returns false, and the balance below rises by
    // 25,000 just once.
    EXPECT_FALSE(IAPManager::instance->GrantPurchase(finished[0].transaction, grant));
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, before + 25'000);
    const auto player = SavePlayer::Load(ReadOnly);
    EXPECT_EQ(player->purchasedIAPs, std::vector<std::string>{"coins.small"});
    // The saved transaction is what lets a later start recognise an order that has already been
    // granted.
    EXPECT_EQ(player->grantedIAPTransactions, std::vector<std::string>{finished[0].transaction});
    // The confirmation reaches the store a little after the grant, so the order is still pending
    // until some frames have run.
    game.RunFor(0.1);
    EXPECT_TRUE(Store().PendingOrders().empty());
    EXPECT_TRUE(IAPManager::instance->GetUnclaimedPurchases().empty());
}

// Whenever the game stops between the store's payment and its confirmation, the next start finds the grant and the
// order's mark both saved or neither, and the store gives the order again until it is confirmed.
TEST_F(Purchases, AreGrantedOnceWhateverTheStoreOrTheDiskDoes) {
    OpenStore();
    // Clears the record first, so that at(0) is this purchase; at throws if none has finished.
    const auto buy = [&] {
        finished.clear();
        IAPManager::instance->BuyProductID("coins.small");
        Play("purchase confirm");
        return finished.at(0).transaction;
    };
    const auto grant = [](SaveCommit& commit) {
        CurrencyManager::Add({CurrencyDataInventory::instance().softCoinsCurrency, 25'000}, "iap_currency", commit);
    };
    const int before = CurrencyManager::GetSoftCoins().quantity;

    // The store does not take the confirmation: the order comes again, and is confirmed without a second grant.
    Play("backends \"faults: {ConfirmPurchase: Fail}\"");
    const std::string lostConfirmation = buy();
    ASSERT_TRUE(IAPManager::instance->GrantPurchase(lostConfirmation, grant));
    game.RunFor(0.1);
    ASSERT_EQ(Store().PendingOrders().size(), 1u);
    Play("backends \"faults: {ConfirmPurchase: None}\"");
    finished.clear();
    // Asks the store for its open orders, as a new start would. The order's transaction is already
    // saved, so it is confirmed quietly: no purchase is reported and the balance stays.
    Store().FetchPurchases();
    game.RunFor(1);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(IAPManager::instance->GetUnclaimedPurchases().empty());
    EXPECT_TRUE(Store().PendingOrders().empty());
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, before + 25'000);

    // The disk does not take the grant: the order is not confirmed, so a game that stops now gets it again.
    const std::string unsaved = buy();
    Play("disk-full on");
    // Both files appear in one message because the coins and the transaction belong to the same
    // commit.
    game.ExpectError("Cannot save Currency_Currency.sav, Player_Player.sav");
    // True means that the grant ran, not that it was saved. The order left pending is the sign
    // that the disk refused it.
    ASSERT_TRUE(IAPManager::instance->GrantPurchase(unsaved, grant));
    game.RunFor(0.1);
    Play("disk-full off");
    EXPECT_EQ(Store().PendingOrders().size(), 1u);
}

TEST_F(Purchases, CancelledOrDeclinedLeaveNothingPending) {
    OpenStore();
    IAPManager::instance->BuyProductID("coins.small");
    Play("purchase cancel");
    Play("backends \"faults: {Purchase: Fail}\"");
    // Here the player confirms and the store declines, whereas the first purchase was cancelled by
    // the player. Both must end in exactly one failed result.
    IAPManager::instance->BuyProductID("coins.large");
    Play("purchase confirm");
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_FALSE(finished[0].success || finished[1].success);
    EXPECT_EQ(finished[1].ident, "coins.large");
    EXPECT_TRUE(Store().PendingOrders().empty());
}

}  // namespace
}  // namespace vantrel
