// A control calls its handler by name. A component lists the handlers that it offers:
//
//   Handlers Shop::GetHandlers() { return {SB_HANDLER(ClickBack), SB_HANDLER(ClickBuy)}; }
//
// A handler takes no argument, or one of exactly the type that its control sends.
#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#define SB_HANDLER(name) ::sb::Handler(#name, this, &std::remove_pointer_t<decltype(this)>::name)

namespace sb {

struct Handler {
  template <class Self, class Class, class Result>
  Handler(std::string_view name, Self* self, Result (Class::*method)())
      : name(name), call([self, method](const std::any&) { (self->*method)(); }) {}

  template <class Self, class Class, class Result, class Argument>
  Handler(std::string_view name, Self* self, Result (Class::*method)(Argument))
      : name(name), call([self, method](const std::any& argument) {
          (self->*method)(std::any_cast<Argument>(argument));
        }) {}

  std::string_view name;
  std::function<void(const std::any&)> call;
};

using Handlers = std::vector<Handler>;

}  // namespace sb
