/*
 * Connects to the store, keeps its products and pending orders, and turns its reports into static
 * events. Initialize connects, fetches the products and then the purchases; prices and
 * BuyProductID need the products first. A purchase comes back through the store's callbacks:
 * OnPurchasePending queues the order and raises onPurchaseFinished, a listener answers with
 * GrantPurchase, and that saves the grant before it confirms the order. Marks in the player's save
 * and in the preferences tell which redelivered orders were granted already.
 * ReplaceQuantityInLocalizedPrice stands apart and only formats text.
 */
#include "game/services/store/IAPManager.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "backends/Backends.h"
#include "engine/core/Strings.h"
#include "engine/data/EnumNames.h"
#include "engine/platform/Preferences.h"
#include "game/common/Singleton.h"
#include "game/save/SaveCommit.h"
#include "game/save/player/SavePlayer.h"
#include "game/services/store/IAPProduct.h"

namespace vantrel {

REGISTER_TYPE(IAPManager);

void IAPProduct::Describe(Fields& fields) {
    fields("ident", ident);
    fields("productType", productType);
    fields("androidIdent", androidIdent);
    fields("iosIdent", iosIdent);
}

void IAPManager::Describe(Fields& fields) {
    fields("provider", provider, Required);
}

void IAPManager::OnCreate() {
    if (!BecomeInstance(instance, *this)) return;
    for (std::string& transaction : Strings::Split(Preferences::GetText(GRANTED_KEY), ' ')) {
        // Skips the empty pieces that splitting can leave, so that no empty id counts as granted.
        if (!transaction.empty()) _grantedBefore.insert(std::move(transaction));
    }
}

void IAPManager::OnDestroy() {
    // A second manager that did not become the instance must not clear the first one's.
    if (instance != this) return;
    instance = nullptr;
    // Both callbacks hold a plain pointer to this manager, so they must not outlive it.
    if (_controller) _controller->onPending = nullptr, _controller->onFailed = nullptr;
}

void IAPManager::Initialize() {
    // Runs once per manager. A failed connection is not tried again; hasFailed() then stays true.
    if (std::exchange(storePurchasesInitialized, true)) return;
    Log::Info("[IAPManager] Initializing korvo purchases...");
    _controller = &Backends::Purchases();
    // Set before Connect, so that an order reported early finds its handler.
    _controller->onPending = [this](const Store::Order& order) { OnPurchasePending(order); };
    _controller->onFailed = [this](const std::string& id, Store::FailureReason why) { OnPurchaseFailed(id, why); };

    _controller->Connect().Then([self = Ref<IAPManager>(*this)](const Answer<bool>& connection) {
        // The answer may come after the manager is destroyed; the reference is then null.
        if (!self) return;
        if (!connection.Error().empty()) return self->Fail("connect", connection.Error());
        std::vector<Store::ProductDefinition> definitions;
        for (const IAPProduct& product : self->provider->GetIAPProducts()) {
            // The cast needs both ProductType enums to give the same values to the same kinds. Of
            // the two store ids, only androidIdent is passed on.
            definitions.push_back(
                {product.ident, product.androidIdent, static_cast<Store::ProductType>(product.productType)});
        }
        self->_controller->FetchProducts(definitions).Then([self](const auto& answer) {
            if (self) self->OnProductsFetched(answer);
        });
    });
}

void IAPManager::Fail(const std::string& step, const std::string& error) {
    Log::Warning("[IAPManager] Initialization failed to {}: {}", step, error);
    _hasFailed = true;
}

void IAPManager::OnProductsFetched(const Answer<std::vector<Store::Product>>& answer) {
    if (!answer.Error().empty()) return Fail("fetch the products", answer.Error());
    _products = answer.Get();
    // Set before onInitialized, so its listeners can already read prices and buy.
    _isInitialized = true;
    Log::Info("[IAPManager] OnProductsFetched");
    _controller->FetchPurchases();
    onInitialized();
}

// The pointer leads into _products and holds only while that vector is unchanged. Null for an
// unknown id.
const Store::Product* IAPManager::GetProductById(const std::string& productId) const {
    const auto found = std::ranges::find_if(_products, [&](const auto& p) { return p.definition.id == productId; });
    return found == _products.end() ? nullptr : &*found;
}

bool IAPManager::IsProductPriceInitialized(const std::string& productId) const {
    const Store::Product* product = IsStorePurchasesReady() ? GetProductById(productId) : nullptr;
    return product && product->availableToPurchase;
}

std::string IAPManager::GetProductLocalizedPrice(const std::string& productId) const {
    // The check is true only for a product that was found, so the second lookup cannot give null.
    // The dash stands for a price that is not available.
    return IsProductPriceInitialized(productId) ? GetProductById(productId)->localizedPrice : "-";
}

double IAPManager::GetProductQuantityPrice(const std::string& productId) const {
    // Zero means that no price is available, not that the product is free.
    return IsProductPriceInitialized(productId) ? GetProductById(productId)->price : 0;
}

std::string IAPManager::GetProductSymbolPrice(const std::string& productId) const {
    // This is the ISO code, such as USD, not a sign such as $.
    return IsProductPriceInitialized(productId) ? GetProductById(productId)->isoCurrencyCode : "";
}

void IAPManager::BuyProductID(const std::string& productId) {
    // Raised before the checks, so a refused attempt also gives listeners a start and then a
    // finish.
    onPurchaseStarted(productId);
    if (!IsStorePurchasesReady()) {
        Log::Info("[IAPManager] BuyProductID not initialized");
        return onPurchaseFinished({productId, false});
    }
    if (!IsProductPriceInitialized(productId)) {
        Log::Info("[IAPManager] BuyProductID wrong productId");
        return onPurchaseFinished({productId, false});
    }
    Log::Info("[IAPManager] BuyProductID Purchasing... '{}'", GetProductById(productId)->definition.id);
    // Nothing is reported here; the outcome comes later through OnPurchasePending or
    // OnPurchaseFailed.
    _controller->Purchase(productId);
}

void IAPManager::OnPurchasePending(const Store::Order& order) {
    Log::Info("[IAPManager] OnPurchasePending");
    _lastReceipt = order.receipt;
    _lastTransaction = order.transactionId;
    if (IsGranted(order.transactionId)) {
        // Granted in an earlier run whose confirmation the store did not take.
        _controller->Confirm(order.transactionId);
        return;
    }
    const bool isKnown =
        std::ranges::any_of(_pending, [&](const auto& o) { return o.transactionId == order.transactionId; });
    // Queued before the event, because a listener may call GrantPurchase at once and that looks
    // the order up here. A repeated report adds no second entry but raises the event again.
    if (!isKnown) _pending.push_back(order);
    onPurchaseFinished({order.productId, true, order.transactionId});
}

void IAPManager::OnPurchaseFailed(const std::string& productId, Store::FailureReason reason) {
    Log::Info("[IAPManager] OnPurchaseFailed: {} - {}", productId, EnumName(reason));
    onPurchaseFinished({productId, false});
}

// Lets a seller who was not listening when the event was raised still find the order.
std::vector<IAPManager::IAPPurchase> IAPManager::GetUnclaimedPurchases() const {
    std::vector<IAPPurchase> purchases;
    for (const Store::Order& order : _pending) purchases.push_back({order.productId, true, order.transactionId});
    return purchases;
}

bool IAPManager::GrantPurchase(const std::string& transaction, const std::function<void(SaveCommit& grant)>& grant) {
    const auto order = std::ranges::find_if(_pending, [&](const auto& o) { return o.transactionId == transaction; });
    // A second call for the same transaction ends here, since the first removed the order.
    if (order == _pending.end()) return false;
    SaveCommit commit;
    grant(commit);
    SavePlayer& player = commit.Hold<SavePlayer>();
    // Goes into the same commit as the goods, so the mark and the grant are saved together.
    // IsGranted looks for it when the store gives the order again.
    player.purchasedIAPs.push_back(order->productId);
    player.grantedIAPTransactions.push_back(transaction);
    // Comes after the last use of the order's product id, and whether or not the save succeeds, so
    // the order cannot be granted again from this list.
    _pending.erase(order);
    if (commit.Save()) {
        _controller->Confirm(transaction);
    } else {
        // Confirmed, the order would be lost with the grant if the game stopped before the disk takes it. Left
        // pending, the store gives it again at the next start, and the mark tells whether the grant got through.
        Log::Warning("[IAPManager] The grant of {} is not saved yet; the order is confirmed at a later start",
                     transaction);
    }
    return true;
}

bool IAPManager::IsGranted(const std::string& transaction) const {
    return _grantedBefore.contains(transaction) ||
           std::ranges::count(SavePlayer::Load(ReadOnly)->grantedIAPTransactions, transaction) > 0;
}

// True means only that the restore has started. onRestorePurchasesFinished follows the store's
// answer, also when that answer is an error.
bool IAPManager::RestorePurchases() {
    if (!IsStorePurchasesReady()) {
        Log::Info("[IAPManager] RestorePurchases FAIL. Not initialized.");
        return false;
    }
    if (!_controller->CanRestore()) {
        Log::Info("[IAPManager] RestorePurchases FAIL. Not supported on this platform. Current = {}", "Linux");
        return false;
    }
    Log::Info("[IAPManager] RestorePurchases started ...");
    onRestorePurchasesStarted();
    _controller->Restore().Then([self = Ref<IAPManager>(*this)](const Answer<bool>& answer) {
        Log::Info(
            "[IAPManager] RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            answer.Error().empty());
        if (self) onRestorePurchasesFinished();
    });
    return true;
}

namespace {

// ISO 4217 currencies with three minor digits.
bool HasThreeDecimals(const std::string& isoCurrencyCode) {
    static const std::set<std::string> THREE = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
    return THREE.contains(Strings::ToUpper(isoCurrencyCode));
}

}  // namespace

std::string IAPManager::ReplaceQuantityInLocalizedPrice(const std::string& localizedPriceString, double quantity,
                                                        bool applyPsychologicalPricing,
                                                        const std::string& isoCurrencyCode) {
    if (localizedPriceString.empty()) return localizedPriceString;
    // A number starts and ends with a digit, so a full stop or space after the price stays in the
    // suffix.
    static const std::regex NUMBER(R"([\d][\d\s.,]*[\d]|[\d]+)");
    std::smatch match;
    if (!std::regex_search(localizedPriceString, match, NUMBER)) return localizedPriceString;

    const std::string number = match.str();
    const size_t point = number.rfind('.'), comma = number.rfind(',');
    int decimals = 0;
    bool isComma = false;
    if (point != std::string::npos || comma != std::string::npos) {
        // The later of the two marks is the decimal one: in "1.234,50" it is the comma, which
        // leaves 2 decimals.
        const size_t separator = point == std::string::npos   ? comma
                                 : comma == std::string::npos ? point
                                                              : std::max(point, comma);
        decimals = static_cast<int>(number.size() - separator - 1);
        isComma = separator == comma;
        // Thousands are grouped in threes, and few currencies have three decimals.
        if (decimals == 3 && !HasThreeDecimals(isoCurrencyCode)) decimals = 0;
    }
    double shown = quantity;
    if (applyPsychologicalPricing && decimals >= 1) {
        const double ending = decimals == 1 ? 0.9 : 0.99;
        // The nearer ending wins, and a tie goes to the lower. For 5.20 with two decimals the
        // choices are 4.99 and 5.99; the distances are 0.21 and 0.79, so 4.99 is shown.
        const double lower = std::floor(quantity) - 1 + ending, upper = std::floor(quantity) + ending;
        shown = quantity - lower <= upper - quantity ? lower : upper;
    }
    std::string printed = fmt::format("{:.{}f}", shown, decimals);
    // The format call prints a point, which is changed to match the source price. No thousands
    // marks are added: 1234.5 in the format of "9,99 €" gives "1234,50 €".
    if (isComma) std::ranges::replace(printed, '.', ',');
    return match.prefix().str() + printed + match.suffix().str();
}

}  // namespace vantrel
