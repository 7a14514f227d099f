#pragma once

#include <QValidator>

// Text typed here ends up in a Windows-1252 save file: refuse what it cannot hold.
class Win1252Validator final : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
