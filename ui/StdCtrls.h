#pragma once

// The standard controls, one family a header: edits, labels, labelled edits, static texts,
// memos, and buttons with check boxes and radio buttons.
#include "ui/Buttons.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/LabeledEdit.h"
#include "ui/Memo.h"
#include "ui/StaticText.h"
