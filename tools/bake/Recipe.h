#pragma once

#include <string_view>

#include "engine/data/Fields.h"
#include "tools/bake/Oven.h"

namespace vantrel {

/// A generator, with the fields of one file in content/recipes. The same fields must always give the same bytes. Each
/// recipe is baked in a process of its own; what it throws, and any error it logs, fails the bake.
class Recipe : public Object {
public:
    virtual void Bake(Oven& oven) = 0;

    /// Where a class is defined, from the top of the checkout. Its results are cached until that code changes.
    static bool NoteSource(std::string_view className, std::string_view file);
    static std::string_view SourceOf(std::string_view className);
};

/// A recipe that is baked after all the others, with the engine running over their results: see `Oven::Game`.
class PictureRecipe : public Recipe {};

}  // namespace vantrel

#define REGISTER_RECIPE(Class) \
    REGISTER_TYPE(Class);      \
    [[maybe_unused]] static const bool hasSource##Class = ::vantrel::Recipe::NoteSource(#Class, __FILE__)
