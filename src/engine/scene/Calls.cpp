/*
 * Reads calls from scene text, runs them, and writes and copies them. Reading splits each text
 * into reference, method and argument, settles which object owns the method and checks the
 * argument, so that a bad line fails on loading and not when the button is pressed. What is kept
 * is a reference, a name and a value; the method itself is bound anew by name on every run,
 * through the same `Bind` that reading used.
 */
#include "engine/scene/Calls.h"

namespace vantrel {
namespace {

/// Its `call` is empty when the target has no such method.
Fields::BoundMethod Bind(Observable& target, const std::string& method) {
    Fields fields;
    if (auto* component = dynamic_cast<Component*>(&target)) {
        fields = Fields::Of(*component, method);
        fields.Method("SetEnabled", component, &Component::SetEnabled);
    } else {
        // Whatever is not a component is taken to be a node without a check, so another kind of
        // `Observable` would need a branch of its own.
        auto* node = static_cast<Node*>(&target);
        fields = Fields::Of(Object(), method);
        fields.Method("SetActive", node, &Node::SetActive);
        fields.Method("Destroy", node, &Node::Destroy);
    }
    return fields.WantedMethod();
}

/// For a node, the first of its components that lists the method comes before the node itself.
Observable* FindOwner(Observable& target, const std::string& method) {
    if (auto* node = dynamic_cast<Node*>(&target)) {
        for (const Ref<Component>& component : node->All<Component>()) {
            // `SetEnabled` is added in `Bind` and so is not found here, which is why a file has to
            // name the class for it.
            if (Fields::Of(*component, method).WantedMethod().call) return component.Get();
        }
    }
    return Bind(target, method).call ? &target : nullptr;
}

}  // namespace

void Calls::operator()(const Value& argument) const {
    // A call may replace this list.
    for (const Call& call : std::vector(_calls)) {
        Observable* target = call.target.Get();
        // An earlier call of the same list may have destroyed this target.
        if (!target) continue;
        RunGuarded(target, [&] { Bind(*target, call.method).call(call.argument.IsNull() ? argument : call.argument); });
    }
}

bool Calls::HasLiveTarget() const {
    return std::ranges::any_of(_calls, [](const Call& call) { return static_cast<bool>(call.target); });
}

void Codec<Calls>::Read(Calls& field, const Value& value, Reader& reader) {
    field._calls.clear();
    if (value.IsNull()) return;

    for (const Value& written : value.IsList() ? value.AsList() : std::vector{value}) {
        const std::string& text = written.AsText();
        const size_t open = text.find('(');
        // The search runs backwards from the parenthesis, so a dot inside the argument, as in
        // `(0.5)`, does not count.
        const size_t dot = text.rfind('.', open);
        if (dot == text.npos || (open != text.npos && !text.ends_with(')'))) {
            written.Fail(fmt::format("expected Node.Method or Node.Method(argument), found '{}'", text));
        }

        // In `Panel.SetActive(false)` the dot is at 5 and the parenthesis at 15, so the method is
        // the 9 characters from 6. Without a parenthesis the length comes out huge and `substr`
        // cuts it at the end of the text.
        Calls::Call call{.method = text.substr(dot + 1, open - dot - 1)};
        // Empty parentheses leave the argument null, so the call takes the one passed at run time.
        if (open != text.npos && open + 2 < text.size()) {
            call.argument = codecs::KeyAsValue(text.substr(open + 1, text.size() - open - 2), written.source);
        }
        const Value reference = codecs::KeyAsValue(text.substr(0, dot), written.source);
        call.target = FindOwner(*reader.Resolve(reference, [](Observable&) { return true; }), call.method);
        if (!call.target) written.Fail(fmt::format("nothing at '{}' lists that method", text));

        if (!call.argument.IsNull()) {
            const auto check = Bind(*call.target, call.method).checkArgument;
            if (!check) written.Fail(fmt::format("{} takes no argument", call.method));
            check(call.argument);
        }
        field._calls.push_back(std::move(call));
    }
}

Value Codec<Calls>::Write(const Calls& field) {
    Value list = Value::List();
    for (const Calls::Call& call : field._calls) {
        if (!call.target) continue;
        const std::string argument = call.argument.IsNull() ? "" : call.argument.AsText();
        list.Append(fmt::format("{}.{}({})", call.target->Path(), call.method, argument));
    }
    return list;
}

void Codec<Calls>::Copy(Calls& to, const Calls& from, Copier& copier) {
    to = from;
    // After the plain assignment the calls still point to the targets of `from`, so each goes
    // through the copier.
    for (Calls::Call& call : to._calls) call.target = copier.Remap(call.target.Get());
}

}  // namespace vantrel
