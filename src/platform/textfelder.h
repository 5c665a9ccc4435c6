#pragma once
// Text fields that take nothing from a paste source without any format. The widget library's
// text control reads the first format of what it pastes without asking whether there is one,
// so Ctrl+V, Shift+Insert, the middle button or a paste button with an empty clipboard (nothing
// copied in this session yet, or the program that copied has ended) ended the program.
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zd {

class Textfeld : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void insertFromMimeData(const QMimeData *quelle) override;
};

class Klartextfeld : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *quelle) override;
};

} // namespace zd
