/*
 * Reaches positions by their form number through positionName, which throws std::logic_error
 * outside 0 to 99.
 */
#include "declaration/field_access.h"

#include "declaration/positions.h"

QString textOf(const FieldAccess &fields, int number)
{
    return fields.text(positionName(number));
}

void setTextOf(FieldAccess &fields, int number, const QString &value)
{
    fields.setText(positionName(number), value);
}
