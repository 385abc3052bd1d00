// The web page behind the link of a recovery mail.
#pragma once

#include <string>
#include <string_view>

#include "protocol/wire.h"

namespace sb {

// The form posts back to its own address, so the token never has to be written into the page.
std::string ResetFormPage();
WireRequest ResetRequest(std::string_view query, std::string_view form);
std::string ResetOutcomePage(const BackendError& error);

}  // namespace sb
