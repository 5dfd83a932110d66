#pragma once

#include <filesystem>
#include <optional>

#include "backends/store/Store.h"
#include "engine/core/OrderedMap.h"

namespace vantrel {

/// Sells by the price lists of content/StorePrices.yaml, with a purchase sheet that the player confirms or cancels,
/// and keeps its orders in a file of the data folder. It charges nothing.
class LocalStore : public Store {
public:
    explicit LocalStore(std::filesystem::path ordersFile);

    Answer<bool> Connect() override;
    Answer<std::vector<Product>> FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    void FetchPurchases() override;
    void Purchase(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;
    bool CanRestore() const override;
    Answer<bool> Restore() override;

    /// The product of the open purchase sheet, or null.
    const Product* GetSheet() const { return _sheet ? &*_sheet : nullptr; }
    void AnswerSheet(bool confirms);
    /// Those not yet confirmed.
    const std::vector<Order>& PendingOrders() const { return _orders.pending; }

private:
    struct Listed {
        std::string title, text;
        double price = 0;

        void Describe(Fields& fields);
    };
    struct PriceList {
        std::string currency;
        OrderedMap<std::string, Listed> products;  ///< By the store's ids.

        void Describe(Fields& fields);
    };
    struct Orders {
        int64_t lastTransaction = 0;
        std::vector<Order> pending;
        std::vector<Order> delivered;  ///< Of non-consumables, for a restore.

        void Describe(Fields& fields);
    };

    const Product* Find(const std::string& productId) const;
    void Keep();
    void Tell(const Order& order) const;
    void TellFailure(const std::string& productId, FailureReason reason) const;

    std::filesystem::path _ordersFile;
    Orders _orders;
    bool _isConnected = false;
    std::vector<Product> _products;
    std::optional<Product> _sheet;
};

}  // namespace vantrel
