#pragma once

// The runtime tests link no window code; the shared row helpers need GoogleTest and Qt Core only.
#include "../common/TableRows.h"

using qvtest::RowName;
