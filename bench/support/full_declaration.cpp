/*
 * Loads the example declaration and fills each amount it leaves empty.
 */
#include "support/full_declaration.h"

#include "declaration/positions.h"
#include "files/declaration_file.h"

using namespace Qt::Literals::StringLiterals;

QString exampleDeclarationPath()
{
    return QStringLiteral(LORQA_SOURCE_DIR) + u"/examples/deklaracja-zwrot.vat"_s;
}

TDeklaracja fullDeclaration()
{
    TDeklaracja declaration;
    WczytajDeklaracje(declaration, exampleDeclarationPath());
    // An empty amount n gets 1000 times its place among the amounts, plus n. The first amount gets
    // 1000 + FirstAmount, so no two values are the same.
    for (int n = FirstAmount; n <= LastAmount; ++n) {
        if (declaration.text(positionName(n)).isEmpty())
            declaration.setText(positionName(n), QString::number(1000 * (n - FirstAmount + 1) + n));
    }
    return declaration;
}
