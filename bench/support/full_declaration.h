#pragma once

#include "declaration/declaration.h"

#include <QString>

// The example refund declaration with every amount filled: the amounts it
// leaves empty get a value of their own. Not computed.
TDeklaracja fullDeclaration();

// The example declaration's path in the source tree.
QString exampleDeclarationPath();
