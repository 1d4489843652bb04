// The running program's file, the local date and time.
#pragma once

#include "win_types.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

// The absolute path of the running program file ('/' separated), as the platform reports it
// for the program's own instance. Copies at most nSize - 1 characters and terminates; returns
// the characters copied (nSize when the path was cut).
DWORD GetModuleFileNameW(HMODULE module, LPWSTR filename, DWORD nSize);
void GetLocalTime(SYSTEMTIME* time);
