/*
 * A correction is p_7's choice index 1; a justification holding only blanks or line ends counts as
 * empty.
 */
#include "declaration/justification.h"

#include "declaration/field_access.h"

using namespace Qt::Literals::StringLiterals;

bool isCorrection(const FieldAccess &fields)
{
    return fields.index(u"p_7"_s) == 1;
}

bool correctionWithoutJustification(const FieldAccess &fields)
{
    return isCorrection(fields) && fields.text(JustificationName).trimmed().isEmpty();
}
