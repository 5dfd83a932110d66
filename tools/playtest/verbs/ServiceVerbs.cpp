/*
 * Plays the user's part on the screens of the local advert, consent and store backends, and grants
 * what was bought. Each answering verb casts the backend to its local class, waits up to ten
 * seconds for the screen and then answers it. An order passes through three verbs in turn: buy
 * asks for it, purchase answers the sheet, and grant-purchases hands out the coins.
 */
#include "backends/Backends.h"
#include "backends/ads/HouseAdNetwork.h"
#include "backends/consent/LocalConsentService.h"
#include "backends/store/LocalStore.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/shop/ShopDataInventory.h"
#include "game/save/SaveCommit.h"
#include "game/services/store/IAPManager.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

// The cast is made on a pointer, which gives null for another class of backend, so the verb fails
// with a PlayError and not with std::bad_cast.
template <class Local, class Service>
Local& AsLocal(Service& service) {
    Local* local = dynamic_cast<Local*>(&service);
    if (!local) throw PlayError("the backend has no screens of its own");
    return *local;
}

void AnswerAdvert(GameDriver& game, const Arguments& arguments) {
    HouseAdNetwork& network = AsLocal<HouseAdNetwork>(Backends::Adverts());
    const auto shown = [&] { return network.GetShowing() != nullptr; };
    if (!game.RunUntil(shown, 10)) throw PlayError("no advert is on screen");
    const std::string& how = arguments.Text(0);
    if (how == "watch") {
        // Whether an advert still shows is asked first, since it may go away by itself during the
        // wait and GetShowing is then null.
        const auto isOver = [&] { return !shown() || network.GetShowing()->Remaining() <= 0; };
        if (!game.RunUntil(isOver, 120)) throw PlayError("the advert does not end");
        game.RunFor(0.1);
    } else if (how != "close") {
        throw PlayError("advert takes watch or close");
    }
    // An advert that went away by itself after being watched has nothing left to close, which
    // counts as success.
    if (!shown()) return;
    // Holds for both words: close does not wait, so it fails on an advert that must be watched for
    // longer.
    if (!network.GetShowing()->CanClose()) throw PlayError("the advert cannot be closed yet");
    network.Close();
    if (!game.RunUntil(std::not_fn(shown), 1)) throw PlayError("the advert stays");
}

void AnswerConsent(GameDriver& game, const Arguments& arguments) {
    LocalConsentService& service = AsLocal<LocalConsentService>(Backends::Consent());
    if (!game.RunUntil([&] { return service.IsFormShown(); }, 10)) throw PlayError("no consent form is shown");
    // Any word but accept refuses, just as any word but confirm cancels a purchase sheet.
    service.Choose(arguments.Text(0) == "accept");
    game.RunFor(0.1);
}

void AnswerSheet(GameDriver& game, const Arguments& arguments) {
    LocalStore& store = AsLocal<LocalStore>(Backends::Purchases());
    if (!game.RunUntil([&] { return store.GetSheet() != nullptr; }, 10)) throw PlayError("no purchase sheet is open");
    store.AnswerSheet(arguments.Text(0) == "confirm");
    game.RunFor(0.1);
}

// Stands in for the shop, which grants what it sells: coins to the stash, saved as one with the order's mark.
void GrantPurchases(GameDriver& game, const Arguments&) {
    // The list is the verb's own, so granting an order inside the loop cannot disturb the walk
    // over it.
    const std::vector<IAPManager::IAPPurchase> purchases = IAPManager::instance->GetUnclaimedPurchases();
    if (purchases.empty()) throw PlayError("no purchase waits for its grant");
    for (const IAPManager::IAPPurchase& purchase : purchases) {
        const auto item = FindByIdent(ShopDataInventory::instance().items, purchase.ident);
        // Thrown before this order is granted, while those ahead of it in the list have already
        // been through their grant.
        if (!item) throw PlayError("the shop does not sell " + purchase.ident);
        IAPManager::instance->GrantPurchase(
            purchase.transaction, [&](SaveCommit& grant) { CurrencyManager::Add(item->value, "iap_currency", grant); });
    }
    game.RunFor(0.1);
}

const bool isRegistered = Verb::Register({
    {"advert watch|close", "Waits for the advert on screen, then closes it at its end or at once.", AnswerAdvert},
    {"consent accept|refuse", "Waits for the consent form and answers it.", AnswerConsent},
    {"purchase confirm|cancel", "Waits for the store's purchase sheet and answers it.", AnswerSheet},
    {"buy PRODUCT", "Asks the store for a product of the shop.",
     [](GameDriver&, const Arguments& a) { IAPManager::instance->BuyProductID(a.Text(0)); }},
    {"grant-purchases", "Grants every order that waits, as the shop will, and confirms it.", GrantPurchases},
});

}  // namespace
}  // namespace vantrel
