// A UTC date to the hour, as events and news carry it.
#pragma once

#include "base/clock.h"
#include "base/fields.h"

namespace sb {

struct CrappyDate {
  int crappyYear = 0;
  int crappyMonth = 0;
  int crappyDay = 0;
  int crappyHour = 0;
  SB_FIELDS(crappyYear, crappyMonth, crappyDay, crappyHour)

  static CrappyDate From(DateTime time);
  // A part outside its range is brought to the nearer end of it, so an unset date is the earliest.
  DateTime GetNormalDate() const;

  bool operator==(const CrappyDate&) const = default;
};

}  // namespace sb
