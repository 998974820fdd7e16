/*
 * Reads one recognised line as an exercise. Tokenize narrows full-width characters and splits the
 * UTF-16 text into number and operator tokens. RepairDivisionSign turns a misread "=" back into
 * division, and ExerciseReader then parses, evaluates and builds the notation in one pass. Values
 * are Rationals held in optional, so a value that cannot be computed only empties the result and
 * marks the exercise wrong; the parse itself does not fail. MarkExercises runs ReadExercise on
 * each line and keeps the box of every line that parses.
 */
#include "Exercise.h"

#include <algorithm>
#include <initializer_list>

#include "KoCommon/KoChar.h"
#include "Rational.h"

namespace {

// Slash is kept apart from Divide because between two whole numbers it makes a fraction; elsewhere
// it divides.
enum class TokenKind { Number, Plus, Minus, Times, Divide, Slash, Open, Close, Equals };

struct Token {
    TokenKind kind;
    // Operators store their text too, but their notation comes from NotationOf.
    std::string strText;  // numbers and brackets as written
};

using Value = std::optional<Rational>;  // empty: cannot be computed

// Full-width forms (as a Chinese engine may read them) become ASCII.
char16_t Narrowed(char16_t c)
{
    // The block U+FF01 to U+FF5E maps onto ASCII 0x21 to 0x7E by subtracting 0xFEE0, so U+FF11
    // becomes 0x31 '1'. U+3000 is the ideographic space.
    if (c >= 0xFF01 && c <= 0xFF5E)
        return static_cast<char16_t>(c - 0xFEE0);
    return c == 0x3000 ? u' ' : c;
}

bool OperatorOf(char16_t c, TokenKind& kind)
{
    switch (c) {
    case u'+': kind = TokenKind::Plus; return true;
    // Several dash and multiplication-sign forms share one kind, and the letters x and X also mean
    // times.
    case u'-': case 0x2212: case 0x2013: case 0x2014: kind = TokenKind::Minus; return true;
    case u'*': case u'x': case u'X': case 0x00D7: case 0x2715: kind = TokenKind::Times; return true;
    case 0x00F7: kind = TokenKind::Divide; return true;
    case u'/': kind = TokenKind::Slash; return true;
    case u'(': case u'[': kind = TokenKind::Open; return true;
    case u')': case u']': kind = TokenKind::Close; return true;
    case u'=': kind = TokenKind::Equals; return true;
    default: return false;
    }
}

bool IsNumberPart(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

std::optional<std::vector<Token>> Tokenize(const std::string& utf8Line)
{
    std::u16string line = KoChar::KoUtf8_2_CString(utf8Line);
    std::vector<Token> tokens;
    for (size_t i = 0; i < line.size();) {
        char16_t c = Narrowed(line[i]);
        TokenKind kind;
        if (c == u' ' || c == u'\t') {
            ++i;
        } else if (IsNumberPart(c)) {
            // This collects a run of digits and dots, such as "1.2.3". Rational::FromDecimal later
            // accepts or refuses it.
            std::string digits;
            for (; i < line.size() && IsNumberPart(Narrowed(line[i])); ++i)
                digits += static_cast<char>(Narrowed(line[i]));
            tokens.push_back({TokenKind::Number, digits});
        } else if (OperatorOf(c, kind)) {
            // Only the written text of brackets reaches the notation, and the brackets are ASCII.
            tokens.push_back({kind, std::string(1, static_cast<char>(c))});
            ++i;
        } else {
            // Any other character, such as a letter, means the whole line is no exercise.
            return std::nullopt;
        }
    }
    return tokens;
}

bool IsOperator(TokenKind kind)
{
    return kind == TokenKind::Plus || kind == TokenKind::Minus || kind == TokenKind::Times ||
           kind == TokenKind::Divide || kind == TokenKind::Slash;
}

// The engine reads a printed division sign as "=": "56 = 8 = 7" is no
// exercise, "56 ÷ 8 = 7" is. A first "=" with no operator before it and a
// second "=" after it is taken for the division sign.
void RepairDivisionSign(std::vector<Token>& tokens)
{
    // For "56 = 8 = 7", the "=" signs sit at 1 and 3 with no operator before 1, so token 1 becomes
    // Divide. The condition equals[0] > 0 stops a leading "=" from being turned into a division.
    std::vector<size_t> equals;
    bool bOperatorFirst = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Equals)
            equals.push_back(i);
        else if (equals.empty() && IsOperator(tokens[i].kind))
            bOperatorFirst = true;
    }
    if (equals.size() == 2 && !bOperatorFirst && equals[0] > 0)
        tokens[equals[0]].kind = TokenKind::Divide;
}

// An empty operand gives an empty result, so one value that cannot be computed empties the whole
// side.
Value Apply(const Value& a, TokenKind op, const Value& b)
{
    if (!a || !b)
        return std::nullopt;
    switch (op) {
    case TokenKind::Plus: return a->Plus(*b);
    case TokenKind::Minus: return a->Minus(*b);
    case TokenKind::Times: return a->Times(*b);
    // Divide and Slash both divide.
    default: return a->DividedBy(*b);
    }
}

// Recursive descent over one line: expression "=" [expression].
class ExerciseReader {
public:
    explicit ExerciseReader(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    // The left side needs at least one binary operator before the "=", so "-5 = -5" is refused. An
    // exercise with nothing after "=", such as "3 + 4 =", is kept but marked wrong. A right side
    // that leaves tokens over, such as a second "=", refuses the line.
    std::optional<Exercise> Read()
    {
        Value left, right;
        if (!Expression(left) || m_nOperators == 0 || !Take(TokenKind::Equals))
            return std::nullopt;
        Emit("=");
        bool bAnswered = !AtEnd();
        if (bAnswered && (!Expression(right) || !AtEnd()))
            return std::nullopt;
        return Exercise{Notation(), bAnswered && left && right && *left == *right};
    }

private:
    struct Piece {
        std::string strText;
        bool bFraction;
    };

    // Peek, Take and AtEnd are the only places that check m_nNext against the token count.
    bool AtEnd() const { return m_nNext == m_tokens.size(); }
    bool Peek(TokenKind kind, size_t ahead = 0) const
    {
        return m_nNext + ahead < m_tokens.size() && m_tokens[m_nNext + ahead].kind == kind;
    }
    bool Take(TokenKind kind)
    {
        if (!Peek(kind))
            return false;
        ++m_nNext;
        return true;
    }
    // Pending unary minus signs are attached to the next piece, so "-(2)" is emitted with the
    // pieces "-(", "2" and ")".
    void Emit(const std::string& text, bool bFraction = false)
    {
        m_pieces.push_back({m_strSign + text, bFraction});
        m_strSign.clear();
    }

    bool Expression(Value& value)
    {
        return Operations(value, &ExerciseReader::Term, {TokenKind::Plus, TokenKind::Minus});
    }

    bool Term(Value& value)
    {
        return Operations(value, &ExerciseReader::Factor, {TokenKind::Times, TokenKind::Divide, TokenKind::Slash});
    }

    // operand (op operand)*, left to right, for one level of precedence.
    bool Operations(Value& value, bool (ExerciseReader::*operand)(Value&), std::initializer_list<TokenKind> ops)
    {
        if (!(this->*operand)(value))
            return false;
        // Operators on one level are taken left to right: "8 - 3 - 2" is (8 - 3) - 2 = 3.
        while (!AtEnd() && std::find(ops.begin(), ops.end(), m_tokens[m_nNext].kind) != ops.end()) {
            TokenKind op = m_tokens[m_nNext++].kind;
            Emit(NotationOf(op));
            // This counter is what Read checks, and unary minus never raises it.
            ++m_nOperators;
            Value right;
            // An operator with no operand after it means the line is no exercise.
            if (!(this->*operand)(right))
                return false;
            value = Apply(value, op, right);
        }
        return true;
    }

    static std::string NotationOf(TokenKind op)
    {
        switch (op) {
        case TokenKind::Plus: return "+";
        case TokenKind::Minus: return "-";
        case TokenKind::Times: return "\\times";
        case TokenKind::Divide: return "\\div";
        default: return "/";
        }
    }

    bool Factor(Value& value)
    {
        // Deep nesting is no printed exercise, and must not exhaust the stack.
        if (++m_nDepth > kMaxDepth)
            return false;
        bool bRead = SignedFactor(value);
        --m_nDepth;
        return bRead;
    }

    bool SignedFactor(Value& value)
    {
        if (Take(TokenKind::Minus)) {
            m_strSign += "-";
            if (!Factor(value))
                return false;
            // A value that cannot be computed stays empty when it is negated.
            if (value)
                value = value->Negated();
            return true;
        }
        if (Peek(TokenKind::Open)) {
            Emit(m_tokens[m_nNext++].strText);
            if (!Expression(value) || !Peek(TokenKind::Close))
                return false;
            Emit(m_tokens[m_nNext++].strText);
            return true;
        }
        return Number(value);
    }

    // A number, or a fraction: two whole numbers around "/".
    bool Number(Value& value)
    {
        if (!Peek(TokenKind::Number))
            return false;
        const std::string& first = m_tokens[m_nNext].strText;
        std::optional<Rational> number = Rational::FromDecimal(first);
        if (!number)
            return false;
        ++m_nNext;
        // A fraction needs whole numbers on both sides. "3/4" becomes \frac { 3 } { 4 } with the
        // value 3/4, while in "1.5/3" the slash is left for Term, which treats it as plain
        // division.
        if (IsWhole(first) && Peek(TokenKind::Slash) && Peek(TokenKind::Number, 1) &&
            IsWhole(m_tokens[m_nNext + 1].strText)) {
            const std::string& second = m_tokens[m_nNext + 1].strText;
            m_nNext += 2;
            Emit("\\frac { " + first + " } { " + second + " }", true);
            // The fraction's value goes through Apply, so it divides exactly as ÷ does.
            value = Apply(number, TokenKind::Divide, Rational::FromDecimal(second));
            return true;
        }
        Emit(first);
        value = number;
        return true;
    }

    static bool IsWhole(const std::string& digits) { return digits.find('.') == std::string::npos; }

    // One space between pieces; two after a fraction, so that its closing
    // bracket takes the place of a space instead of being appended.
    std::string Notation() const
    {
        std::string text;
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            if (i > 0)
                text += m_pieces[i - 1].bFraction ? "  " : " ";
            text += m_pieces[i].strText;
        }
        return text;
    }

    static constexpr int kMaxDepth = 32;

    std::vector<Token> m_tokens;
    size_t m_nNext = 0;
    int m_nDepth = 0;
    int m_nOperators = 0;
    // Signs are emptied by Emit once their operand has been written.
    std::string m_strSign;  // unary minus signs waiting for their operand
    std::vector<Piece> m_pieces;
};

}  // namespace

std::optional<Exercise> ReadExercise(const std::string& utf8Line)
{
    std::optional<std::vector<Token>> tokens = Tokenize(utf8Line);
    if (!tokens)
        return std::nullopt;
    // The repair has to run before parsing, because the reader treats Equals only as the separator
    // between the two sides.
    RepairDivisionSign(*tokens);
    return ExerciseReader(std::move(*tokens)).Read();
}

std::vector<MarkedExercise> MarkExercises(const std::vector<TextLine>& lines)
{
    std::vector<MarkedExercise> marked;
    for (const TextLine& line : lines)
        if (std::optional<Exercise> exercise = ReadExercise(line.strText))
            marked.push_back({*exercise, line.box});
    return marked;
}
