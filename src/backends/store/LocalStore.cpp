#include "backends/store/LocalStore.h"

#include <algorithm>

#include "backends/Backends.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/platform/Files.h"

namespace vantrel {

using Call = BackendSettings::Call;

void Store::Order::Describe(Fields& fields) {
    fields("transactionId", transactionId);
    fields("productId", productId);
    fields("receipt", receipt);
}

void LocalStore::Listed::Describe(Fields& fields) {
    fields("title", title);
    fields("text", text);
    fields("price", price);
}

void LocalStore::PriceList::Describe(Fields& fields) {
    fields("currency", currency);
    fields("products", products);
}

void LocalStore::Orders::Describe(Fields& fields) {
    fields("lastTransaction", lastTransaction);
    fields("pending", pending);
    fields("delivered", delivered);
}

LocalStore::LocalStore(std::filesystem::path ordersFile) : _ordersFile(std::move(ordersFile)) {
    if (!std::filesystem::exists(_ordersFile)) return;
    try {
        ReadValue(_orders, ParseJson(Files::Read(_ordersFile), _ordersFile.string()), Reader::Stored);
    } catch (const std::exception& error) {
        // Keeping the damaged file aside leaves its orders for whoever looks into it.
        Log::Error("The store's orders could not be read: {}", error.what());
        Files::MoveAside(_ordersFile);
        _orders = {};
    }
}

Answer<bool> LocalStore::Connect() {
    Answer<bool> answer;
    const double ready = Time::Real() + Backends::Settings().storeAnswerSeconds;
    Backends::Defer(Call::ConnectStore, [this, answer, ready] {
        if (Time::Real() < ready) return false;
        if (Backends::Settings().Fails(Call::ConnectStore)) {
            answer.Finish("The store could not be reached");
        } else {
            _isConnected = true;
            answer.Set(true);
            answer.Finish();
        }
        return true;
    });
    return answer;
}

Answer<std::vector<Store::Product>> LocalStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    Answer<std::vector<Product>> answer;
    const double ready = Time::Real() + Backends::Settings().storeAnswerSeconds;
    Backends::Defer(Call::FetchProducts, [this, answer, definitions, ready] {
        if (Time::Real() < ready) return false;
        if (!_isConnected || Backends::Settings().Fails(Call::FetchProducts)) {
            answer.Finish("The products could not be fetched");
            return true;
        }
        OrderedMap<std::string, PriceList> storefronts;
        ReadValue(storefronts, ContentFiles::ReadYaml("StorePrices.yaml"));
        const std::string& front = Backends::Settings().storefront;
        const PriceList* list = storefronts.Find(front);
        if (!list) Log::Warning("The store has no prices for the storefront \"{}\"", front);

        _products.clear();
        for (const ProductDefinition& definition : definitions) {
            const Listed* found = list ? list->products.Find(definition.storeSpecificId) : nullptr;
            if (!found) continue;
            const Listed& listed = *found;
            _products.push_back({definition, listed.title, listed.text, listed.price, list->currency, true});
        }
        answer.Set(_products);
        answer.Finish();
        return true;
    });
    return answer;
}

void LocalStore::FetchPurchases() {
    Backends::Defer(Call::FetchProducts, [this] {
        if (!_isConnected) return true;
        for (const Order& order : std::vector(_orders.pending)) Tell(order);
        return true;
    });
}

void LocalStore::Purchase(const std::string& productId) {
    Backends::Defer(Call::Purchase, [this, productId] {
        const Product* product = Find(productId);
        if (!_isConnected || !product || !product->availableToPurchase) {
            TellFailure(productId, FailureReason::ProductUnavailable);
        } else if (_sheet) {
            TellFailure(productId, FailureReason::ExistingPurchasePending);
        } else {
            _sheet = *product;
        }
        return true;
    });
}

void LocalStore::AnswerSheet(bool confirms) {
    if (!_sheet) return;
    const Product product = *std::exchange(_sheet, std::nullopt);
    if (!confirms) return TellFailure(product.definition.id, FailureReason::UserCancelled);

    Backends::Defer(Call::Purchase, [this, product] {
        if (Backends::Settings().Fails(Call::Purchase)) {
            TellFailure(product.definition.id, FailureReason::PaymentDeclined);
            return true;
        }
        Order order;
        order.transactionId = "LOCAL." + std::to_string(++_orders.lastTransaction);
        order.productId = product.definition.id;
        Value receipt = Value::Map();
        receipt.Set("Store", "Local");
        receipt.Set("TransactionID", order.transactionId);
        receipt.Set("Product", product.definition.storeSpecificId);
        order.receipt = ToJson(receipt);
        _orders.pending.push_back(order);
        if (product.definition.type == ProductType::NonConsumable) _orders.delivered.push_back(order);
        Keep();
        Tell(order);
        return true;
    });
}

void LocalStore::Confirm(const std::string& transactionId) {
    Backends::Defer(Call::ConfirmPurchase, [this, transactionId] {
        if (Backends::Settings().Fails(Call::ConfirmPurchase)) {
            Log::Warning("The store did not take the confirmation of {}; the order stays pending", transactionId);
            return true;
        }
        std::erase_if(_orders.pending, [&](const Order& order) { return order.transactionId == transactionId; });
        Keep();
        return true;
    });
}

bool LocalStore::CanRestore() const {
    return Backends::Settings().storeRestores;
}

Answer<bool> LocalStore::Restore() {
    Answer<bool> answer;
    Backends::Defer(Call::RestorePurchases, [this, answer] {
        if (!_isConnected || Backends::Settings().Fails(Call::RestorePurchases)) {
            answer.Finish("The purchases could not be restored");
            return true;
        }
        for (const Order& order : _orders.delivered) Tell(order);
        answer.Set(true);
        answer.Finish();
        return true;
    });
    return answer;
}

const Store::Product* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find_if(_products, [&](const Product& p) { return p.definition.id == productId; });
    return found == _products.end() ? nullptr : &*found;
}

void LocalStore::Keep() {
    try {
        Files::Write(_ordersFile, ToJson(WriteValue(_orders)));
    } catch (const std::exception& error) {
        Log::Error("The store's orders could not be written: {}", error.what());
    }
}

void LocalStore::Tell(const Order& order) const {
    if (onPending) onPending(order);
}

void LocalStore::TellFailure(const std::string& productId, FailureReason reason) const {
    if (onFailed) onFailed(productId, reason);
}

}  // namespace vantrel
