#include "macro/makrocompiler.h"

#include "platform/cp1252.h"
#include "platform/dateiersatz.h"

#include <QFile>
#include <QSet>

namespace {

const QString kLiteral = QStringLiteral("$@\u00a7");

} // namespace

const QStringList &makrobefehlsworte()
{
    static const QStringList w = {
    "!", "%", "{", "}", "ABS", "ACOS", "ADD", "ALERT", "AND", "ANGLE", "ARC", "ARCN", "AREA", "ASIN", "ATN",
    "BEGINDIALOG", "BEGINFRAME", "BEGINGROUP", "BEGINPAINT", "BEGINPANEL", "BOX", "BUTTON", "CALL",
    "CHECKAREA", "CHECKBOX", "CHECKLINE", "CIRCLE", "CLEAR", "CLOSEPATH", "CMYCOLOR", "COMBOBOX", "COS",
    "CREATELAYER", "CREATEMASK", "CREATESUBLAYER", "CREATESYMLIST", "CURVETO", "DEC", "DEF", "DEFAULTEDIT",
    "DISTANCE", "DIV", "DUP", "EDIT", "ELLIPSE", "ELSE", "ENDDIALOG", "ENDFRAME", "ENDGROUP", "ENDIF",
    "ENDLIVEDIALOG", "ENDPAINT", "ENDPANEL", "EQ", "EQV", "EVEN", "EXCH", "EXIT", "FBOX", "FCIRCLE",
    "FCURVETO", "FELLIPSE", "FILECLOSE", "FILEOPEN", "FILEREAD", "FILEWRITE", "FINDPEN", "FORMAT",
    "FSECTION", "FSPLINE", "GE", "GETARC", "GETCELL", "GETCURSOR", "GETCURSORBOX", "GETCURSORMOVE",
    "GETCURSORPLUS", "GETDATE", "GETFKEY", "GETLAYERVISIBLE", "GETLINE", "GETLISTINFO", "GETPINFO",
    "GETSUBLAYERVISIBLE", "GETSYMBOL", "GETSYMINFO", "GETTIME", "GETVALUE", "GRIDCLEAR", "GRIDDIM", "GT",
    "HELPBUTTON", "HIDEHINT", "HLSCOLOR", "IDIV", "IF", "IMAGE", "IMAGEBUTTON", "IMAGELISTBOX", "INC",
    "INCLUDE", "INFO", "INFOBOX", "INPUT", "INT", "ISCHANGED", "ISFOCUSED", "ISTEXT", "LABEL", "LE",
    "LEFTSTR", "LENGTH", "LINETO", "LISTBOX", "LIVEBUTTON", "LOADSYM", "LOG", "LOG10", "LOG2", "LT", "MAX",
    "MEASURE", "MEASURELINE", "MIDSTR", "MIN", "MOD", "MOVESYMBOL", "MOVETO", "MUL", "MULTIDUP", "NE", "NEG",
    "NEWPAGE", "NEWUNDO", "NOT", "ODD", "OR", "PAINTBOX", "PBCLEAR", "PICTURE", "PIE", "POINT", "POLYLINE",
    "POP", "POS", "POWER", "QUESTION", "RADIOBUTTON", "RADIOGROUP", "RAREA", "RBOX", "RCURVETO", "RETURN",
    "RFBOX", "RFCURVETO", "RFSECTION", "RFSPLINE", "RGBCOLOR", "RIGHTSTR", "RING", "RINGPART", "RLINETO",
    "RMOVETO", "RND", "ROTATE", "ROUND", "RPOINT", "RPOLYLINE", "RRINGPART", "RSECTION", "RSPLINE",
    "RUNFILE", "SCALEFONT", "SECTION", "SETALIAS", "SETBORDER", "SETBORDERCOLOR", "SETCELL", "SETCOLWIDTH",
    "SETDASH", "SETDEFAULT", "SETDIALOGCOLOR", "SETELEMENTCOLOR", "SETELEMENTENABLED", "SETELEMENTFONT",
    "SETELEMENTVISIBLE", "SETFONT", "SETFORMAT", "SETGRAY", "SETHINT", "SETLAYERUNIT", "SETLAYERVISIBLE",
    "SETMASK", "SETMASPOS", "SETMASPROFILE", "SETMULTICOLOR", "SETPAGE", "SETPAGESIZE", "SETPATTERN",
    "SETPEN", "SETPOINT", "SETSPINEDIT", "SETSUBLAYERVISIBLE", "SETSYMINFO", "SETSYMMASK", "SETTEXTSTYLE",
    "SETTRANS", "SETVALUE", "SETZEROPOINT", "SHOW", "SHOWBLOCK", "SHOWHINT", "SHOWLIVEDIALOG", "SIN",
    "SPINEDIT", "SPLINE", "SQR", "STRADD", "STRADDASC", "STRADDV", "STRINGGRID", "SUB", "TAN", "TEXTROTATE",
    "TEXTWIDTH", "TIMER", "XOR",
    };
    return w;
}

bool istmakrobefehl(const QString &grossertext)
{
    static const QSet<QString> menge = [] {
        QSet<QString> s(makrobefehlsworte().begin(), makrobefehlsworte().end());
        s.insert(QStringLiteral("UNDO"));
        s.insert(QStringLiteral("TAVRIKEDIT"));
        return s;
    }();
    return menge.contains(grossertext);
}

void checkzeile(const QString &roh, QStringList &token, QVector<Makrofarbbereich> *farben)
{
    QString zeile = roh;
    zeile.replace(QLatin1Char('\t'), QLatin1Char(' '));
    auto faerben = [&](int a, int l, Makrofarbbereich::Art art) {
        if (farben && l > 0)
            farben->push_back({a, l, art});
    };
    const int prozent = int(zeile.indexOf(QLatin1Char('%')));
    const int blank = int(zeile.indexOf(QLatin1Char(' ')));
    const int klammer = int(zeile.indexOf(QLatin1Char('(')));
    if ((prozent >= 0 && blank >= 0 && klammer >= 0 && prozent < blank && prozent < klammer)
        || zeile == QStringLiteral("%")) {
        faerben(prozent, int(zeile.size()) - prozent, Makrofarbbereich::Kommentar);
        return;
    }
    // `pos` is where the rest of the line starts within the line.
    int pos = 0;
    auto wort = [&](const QString &t, int anfang) -> bool {
        if (t.isEmpty())
            return true;
        if (t.startsWith(QLatin1Char('%'))) {
            faerben(anfang, int(zeile.size()) - anfang, Makrofarbbereich::Kommentar);
            return false;
        }
        token.push_back(t);
        if (istmakrobefehl(t.toUpper()))
            faerben(anfang, int(t.size()), Makrofarbbereich::Befehl);
        return true;
    };
    while (true) {
        const int b = int(zeile.indexOf(QLatin1Char(' '), pos));
        if (b < 0)
            break;
        if (zeile.at(pos) == QLatin1Char('(')) {
            int tiefe = 1;
            int i = pos + 1;
            QString literal;
            for (; i < zeile.size(); ++i) {
                const QChar c = zeile.at(i);
                if (c == QLatin1Char('('))
                    ++tiefe;
                else if (c == QLatin1Char(')'))
                    --tiefe;
                if (tiefe == 0)
                    break;
                literal += c;
            }
            token.push_back(kLiteral + literal);
            faerben(pos, 1, Makrofarbbereich::Klammer);
            faerben(pos + 1, int(literal.size()), Makrofarbbereich::Literal);
            if (i < zeile.size())
                faerben(i, 1, Makrofarbbereich::Klammer);
            pos = i + 1;
            if (pos >= zeile.size())
                return;
            continue;
        }
        const QString t = zeile.mid(pos, b - pos);
        const int anfang = pos;
        pos = b + 1;
        if (!wort(t, anfang))
            return;
    }
    wort(zeile.mid(pos), pos);
}

void checksource(const QString &quelle, QStringList &programm, std::uint32_t &laenge)
{
    programm.clear();
    laenge = 0;
    QString text = quelle;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString &z : zeilen) {
        if (z.isEmpty())
            continue;
        const qsizetype vorher = programm.size();
        checkzeile(z, programm);
        laenge += std::uint32_t(programm.size() - vorher);
    }
    programm << QStringLiteral("#") << QStringLiteral("#");
}

bool makrodateiladen(const QString &pfad, QStringList &programm)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = zd::cp1252ToString(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // The line end after the last token starts no entry.
    if (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    programm = zeilen;
    return true;
}

bool makrodateispeichern(const QString &pfad, const QStringList &programm)
{
    QByteArray daten;
    for (const QString &t : programm)
        daten += zd::stringToCp1252(t) + "\r\n";
    return zd::dateiersetzen(pfad, daten);
}
