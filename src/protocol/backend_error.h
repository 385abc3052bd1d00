// Why the back end did not do what it was asked. A code's name is also its term under
// "BackendErrors/".
#pragma once

#include <string>

#include "base/enums.h"

namespace sb {

enum class BackendErrorCode {
  Success = 0,
  Unknown = 1,  // A general failure, or a refusal decided on the device.
  InvalidParams = 1000,
  AccountNotFound = 1001,
  UsernameNotAvailable = 1009,
  NotAuthenticated = 1074,  // The sign-in has expired or was revoked.
  InternalServerError = 1110,
  ServiceUnavailable = 1123,  // Not signed in, or the server is out of reach or silent.
  AlreadyFriends = 1183,
  LinkedIdentifierAlreadyClaimed = 1184,
  ProfaneDisplayName = 1234,
  WrongPassword = 2001,
  UnusablePassword = 2002,
  UnusableEmail = 2003,
  EmailTaken = 2004,
  AlreadyRegistered = 2005,
  ResetLinkExpired = 2006,
  NotAllowed = 2007,
  TooManyRequests = 2008,
  LimitReached = 2009,
  NotFound = 2010,
  PriceChanged = 2011,
  CannotAfford = 2012,
};
BOOST_DESCRIBE_ENUM(BackendErrorCode, Success, Unknown, InvalidParams, AccountNotFound,
                    UsernameNotAvailable, NotAuthenticated, InternalServerError, ServiceUnavailable,
                    AlreadyFriends, LinkedIdentifierAlreadyClaimed, ProfaneDisplayName,
                    WrongPassword, UnusablePassword, UnusableEmail, EmailTaken, AlreadyRegistered,
                    ResetLinkExpired, NotAllowed, TooManyRequests, LimitReached, NotFound,
                    PriceChanged, CannotAfford)

// The default value stands for "no error" and is false as a condition.
struct BackendError {
  BackendErrorCode code = BackendErrorCode::Success;
  std::string message;

  explicit operator bool() const { return code != BackendErrorCode::Success; }
};

}  // namespace sb
