#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backends/Answer.h"

namespace vantrel {

class Fields;

/// The platform's store of in-app products. Orders stay pending, and come again at every fetch of purchases, until
/// they are confirmed.
class Store {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };
    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };

    struct ProductDefinition {
        std::string id;               ///< The game's.
        std::string storeSpecificId;  ///< The store's.
        ProductType type = ProductType::Consumable;
    };

    struct Product {
        ProductDefinition definition;
        std::string title;
        std::string localizedPrice;  ///< As the store prints it for the player.
        double price = 0;
        std::string isoCurrencyCode;
        bool availableToPurchase = false;
    };

    struct Order {
        std::string transactionId;
        std::string productId;  ///< The game's.
        std::string receipt;

        void Describe(Fields& fields);
    };

    /// Called on later frames, on the main thread.
    std::function<void(const Order&)> onPending;
    std::function<void(const std::string& productId, FailureReason reason)> onFailed;

    virtual ~Store() = default;

    virtual Answer<bool> Connect() = 0;
    /// Gives those that the store knows; fails when the store cannot be reached.
    virtual Answer<std::vector<Product>> FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    /// Every order not yet confirmed comes again to `onPending`.
    virtual void FetchPurchases() = 0;
    /// The outcome comes to `onPending` or `onFailed`.
    virtual void Purchase(const std::string& productId) = 0;
    /// Tells the store that the order has been delivered, so that it is not given again.
    virtual void Confirm(const std::string& transactionId) = 0;
    virtual bool CanRestore() const = 0;
    /// Gives the non-consumable orders once more to `onPending`. Fails with the store's reason.
    virtual Answer<bool> Restore() = 0;
};

}  // namespace vantrel
