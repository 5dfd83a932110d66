#pragma once

#include <functional>
#include <memory>
#include <set>

#include "backends/store/Store.h"
#include "engine/scene/Component.h"

namespace vantrel {

class IAPProductsProvider;
class SaveCommit;

/// The one door to the store. It grants nothing: whoever sells a product hears `onPurchaseFinished` and grants it
/// through `GrantPurchase`, which saves the grant with the order's mark as granted and then confirms the order with
/// the store. Until then the order stays pending, here and in the store, which gives it again at the next start.
class IAPManager : public Component {
public:
    struct IAPPurchase {
        std::string ident;  ///< The product's, or the one asked for when the attempt failed before the store.
        bool success = false;
        std::string transaction;  ///< Of a successful order; what `ClaimPurchase` takes.
    };

    static inline Ref<IAPManager> instance;
    static inline Event<> onInitialized;
    /// With the product's id.
    static inline Event<const std::string&> onPurchaseStarted;
    static inline Event<const IAPPurchase&> onPurchaseFinished;
    static inline Event<> onRestorePurchasesStarted, onRestorePurchasesFinished;

    std::shared_ptr<IAPProductsProvider> provider;

    void Describe(Fields& fields) override;

    void Initialize();
    bool isInitialized() const { return _isInitialized; }
    /// The products will not come in this run, so there is no point in waiting for them.
    bool hasFailed() const { return _hasFailed; }
    bool IsStorePurchasesReady() const { return _controller && _isInitialized; }
    const std::string& lastReceipt() const { return _lastReceipt; }
    const std::string& lastTransaction() const { return _lastTransaction; }

    const Store::Product* GetProductById(const std::string& productId) const;
    bool IsProductPriceInitialized(const std::string& productId) const;
    std::string GetProductLocalizedPrice(const std::string& productId) const;
    double GetProductQuantityPrice(const std::string& productId) const;
    std::string GetProductSymbolPrice(const std::string& productId) const;

    /// The outcome comes through `onPurchaseFinished`, at once when the store is not asked.
    void BuyProductID(const std::string& productId);
    bool RestorePurchases();

    /// Successful orders that nobody has granted yet, oldest first.
    std::vector<IAPPurchase> GetUnclaimedPurchases() const;
    /// For the seller: `grant` adds what the order buys to the commit, which saves it as one with the product in the
    /// buyers' record and the order marked as granted; then the order is confirmed. False, with `grant` not called,
    /// when the order is not pending. The player record is the commit's (`SaveCommit::Hold`).
    bool GrantPurchase(const std::string& transaction, const std::function<void(SaveCommit& grant)>& grant);

    /// Prints `quantity` in the place of the first number of a price, in that price's format. A last group of three
    /// digits groups thousands unless the currency has three decimals.
    static std::string ReplaceQuantityInLocalizedPrice(const std::string& localizedPriceString, double quantity,
                                                       bool applyPsychologicalPricing,
                                                       const std::string& isoCurrencyCode = "");

private:
    /// Where the orders granted were marked before they were kept with their grant.
    static constexpr const char* GRANTED_KEY = "IAPGrantedTransactions";

    void OnCreate() override;
    void OnDestroy() override;
    void OnProductsFetched(const Answer<std::vector<Store::Product>>& answer);
    void OnPurchasePending(const Store::Order& order);
    void OnPurchaseFailed(const std::string& productId, Store::FailureReason reason);
    void Fail(const std::string& step, const std::string& error);
    bool IsGranted(const std::string& transaction) const;

    Store* _controller = nullptr;
    std::string _lastReceipt, _lastTransaction;
    bool _isInitialized = false, _hasFailed = false;
    bool storePurchasesInitialized = false;
    std::vector<Store::Product> _products;
    std::vector<Store::Order> _pending;
    /// Marked in the settings by earlier versions.
    std::set<std::string> _grantedBefore;
};

}  // namespace vantrel
