"""58-digit decimal floating point from Quorvel's engine, through ctypes.

The module loads the shared library by its soname, libquorvel-engine.so.0
(installed by libquorvel-engine0; LD_LIBRARY_PATH finds another copy).

    >>> from quorvel_engine import Number, sin, pi
    >>> print(sin(Number(1)))
    0.8414709848078965066525023216302989996225630607983710656725
    >>> Number("2") ** Number("0.5") == Number(2).sqrt()
    True

A Number is immutable and holds 58 significant digits and a decimal
exponent from -9999 to +9999. It is made from a str (the strict form
"-1.5", "2E-30", ".5"; anything else raises ValueError), an int (its first
58 digits, the rest truncated) or a float (its exact value rounded to 58
digits, so float(Number(x)) == x). Arithmetic mixes Numbers with ints and
floats, which are converted first. An operation without a valid result
raises InvalidOperation (a ValueError), a division by zero
ZeroDivisionError; an overflow gives the largest magnitude, marked by
.saturated, and an underflow gives zero, as the engine does.
"""

import ctypes
import fractions

__all__ = ["Number", "InvalidOperation", "version"]

_lib = ctypes.CDLL("libquorvel-engine.so.0")

_NEG, _EXPNEG, _SATURATED, _INVALID = 0x80, 0x40, 0x20, 0x02
_TEXT_LENGTH = 66


class _Record(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint8), ("exp_hi", ctypes.c_uint8),
                ("exp_lo", ctypes.c_uint8), ("mant", ctypes.c_uint8 * 29)]


_P = ctypes.POINTER(_Record)


def _declare(name, restype, *argtypes):
    f = getattr(_lib, name)
    f.restype = restype
    f.argtypes = list(argtypes)
    return f


_version = _declare("bcd_version", ctypes.c_char_p)
_cmp = _declare("bcd_cmp", ctypes.c_int, _P, _P)
_to_text = _declare("bcd_to_number_text", None, ctypes.c_char_p, _P)
_from_text = _declare("bcd_from_text", ctypes.c_int, ctypes.c_char_p, _P)
_from_double = _declare("bcd_from_double", None, ctypes.c_double, _P)
_to_double = _declare("bcd_to_double", ctypes.c_double, _P)
_is_integer = _declare("bcd_is_integer", ctypes.c_int, _P)
_round = _declare("bcd_round", None, _P, _P, ctypes.c_int)


def version():
    """The library's version, "major.minor.patch"."""
    return _version().decode()


class InvalidOperation(ValueError):
    """An operation outside its domain (the engine marked it invalid)."""


class Number:
    """A 58-digit decimal floating-point number (see the module's help)."""

    __slots__ = ("_r",)

    def __init__(self, value=0):
        self._r = _Record()
        if isinstance(value, Number):
            ctypes.pointer(self._r)[0] = value._r
        elif isinstance(value, bool):
            raise TypeError("Number() takes a str, int or float, not bool")
        elif isinstance(value, int):
            digits = str(abs(value))
            text = ("-" if value < 0 else "") + digits[:58] + ("E%d" % (len(digits) - 58)
                                                                if len(digits) > 58 else "")
            if _from_text(text.encode(), self._r) != 0:
                raise OverflowError("int too large for a Number")
        elif isinstance(value, float):
            if value != value:
                raise ValueError("NaN is not a Number")
            _from_double(value, self._r)
        elif isinstance(value, str):
            code = _from_text(value.encode(), self._r)
            if code == 1:
                raise ValueError("not a decimal number: %r" % value)
            if code == 2:
                raise OverflowError("beyond the range 1E-9999 .. 9.99E+9999: %r" % value)
        else:
            raise TypeError("Number() takes a str, int or float, not %s" % type(value).__name__)

    @classmethod
    def _of(cls, record):
        n = cls.__new__(cls)
        n._r = record
        return n

    # -- the record ---------------------------------------------------------

    @property
    def text(self):
        """The 66-character number text, "+1.414...E+0000"."""
        buf = ctypes.create_string_buffer(_TEXT_LENGTH + 1)
        _to_text(buf, self._r)
        return buf.value.decode()

    @property
    def saturated(self):
        """True for the largest magnitude, the result of an overflow."""
        return bool(self._r.flags & _SATURATED)

    def _parts(self):
        t = self.text
        return t[0] == "-", t[1] + t[3:60], int(t[61:66])

    def _fraction(self):
        negative, digits, exponent = self._parts()
        value = fractions.Fraction(int(digits)) * fractions.Fraction(10) ** (exponent - 57)
        return -value if negative else value

    # -- conversions ----------------------------------------------------------

    def __str__(self):
        negative, digits, exponent = self._parts()
        sign = "-" if negative else ""
        digits = digits.rstrip("0")
        if not digits:
            return "0"
        if -7 <= exponent < 58:
            if exponent >= 0:
                whole = digits[:exponent + 1].ljust(exponent + 1, "0")
                rest = digits[exponent + 1:]
            else:
                whole, rest = "0", "0" * (-exponent - 1) + digits
            return sign + whole + ("." + rest if rest else "")
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return "%s%sE%+d" % (sign, mantissa, exponent)

    def __repr__(self):
        return "Number('%s')" % self

    def __float__(self):
        return _to_double(self._r)

    def __int__(self):
        return int(self._fraction())

    def __bool__(self):
        return self._r.mant[0] != 0

    def __hash__(self):
        return hash(self._fraction())

    def is_integer(self):
        """True when the number is an integer (its last two digits may be
        rounding noise, as the calculator counts them)."""
        return _is_integer(self._r) != 0

    def round(self, digits):
        """The number rounded half away from zero to that many significant
        digits (1 to 58)."""
        r = _Record()
        _round(self._r, r, int(digits))
        return Number._of(r)

    # -- comparison -------------------------------------------------------------

    def _compare(self, other):
        if isinstance(other, Number):
            return _cmp(self._r, other._r)
        if isinstance(other, (int, float)) and not isinstance(other, bool):
            if other != other:
                return None
            if other in (float("inf"), float("-inf")):
                return -1 if other > 0 else 1
            a, b = self._fraction(), fractions.Fraction(other)
            return (a > b) - (a < b)
        return NotImplemented

    def __eq__(self, other):
        c = self._compare(other)
        return c if c is NotImplemented else c == 0

    def __lt__(self, other):
        c = self._compare(other)
        return c if c is NotImplemented else (c is not None and c < 0)

    def __le__(self, other):
        c = self._compare(other)
        return c if c is NotImplemented else (c is not None and c <= 0)

    def __gt__(self, other):
        c = self._compare(other)
        return c if c is NotImplemented else (c is not None and c > 0)

    def __ge__(self, other):
        c = self._compare(other)
        return c if c is NotImplemented else (c is not None and c >= 0)

    # -- arithmetic ---------------------------------------------------------------

    def __neg__(self):
        return _call("bcd_chs", self)

    def __pos__(self):
        return self

    def __abs__(self):
        return _call("bcd_abs", self)

    def sqrt(self):
        return _call("bcd_sqrt", self)


def _coerce(x):
    if isinstance(x, Number):
        return x
    if isinstance(x, (int, float, str)) and not isinstance(x, bool):
        return Number(x)
    raise TypeError("not a number: %r" % (x,))


def _call(name, *operands):
    records = [_coerce(x)._r for x in operands]
    r = _Record()
    getattr(_lib, name)(*[ctypes.byref(x) for x in records], ctypes.byref(r))
    if r.flags & _INVALID:
        raise InvalidOperation("%s: no valid result for %s" %
                               (name[4:], ", ".join(str(_coerce(x)) for x in operands)))
    return Number._of(r)


def _binary(name, reflected=False):
    def method(self, other):
        if not isinstance(other, (Number, int, float)) or isinstance(other, bool):
            return NotImplemented
        a, b = (other, self) if reflected else (self, other)
        if name == "bcd_div" and not _coerce(b):
            raise ZeroDivisionError("division by zero")
        return _call(name, a, b)
    return method


for _op, _name in (("add", "bcd_add"), ("sub", "bcd_sub"), ("mul", "bcd_mul"),
                   ("truediv", "bcd_div"), ("pow", "bcd_pow")):
    setattr(Number, "__%s__" % _op, _binary(_name))
    setattr(Number, "__r%s__" % _op, _binary(_name, reflected=True))

# Functions of one operand, by their engine names (radians for the circular
# functions); each takes a Number, int, float or str.
_UNARY = ("sqrt ln exp log10 pow10 sin cos tan csc sec cot atan acot asin acos acsc asec "
          "sinh cosh tanh csch sech coth asinh acosh atanh acsch asech acoth lngamma").split()


def _unary(name):
    def f(x):
        return _call("bcd_" + name, x)
    f.__name__ = name
    f.__doc__ = "%s(x) by the engine's bcd_%s." % (name, name)
    return f


for _name in _UNARY:
    globals()[_name] = _unary(_name)
    __all__.append(_name)


def hypot(x, y):
    """sqrt(x^2 + y^2)."""
    return _call("bcd_hypot", x, y)


def polar_angle(x, y):
    """The angle of the point (x, y), in [0, 2 pi)."""
    return _call("bcd_polar_angle", x, y)


__all__ += ["hypot", "polar_angle"]

# The published constants.
for _name in ("pi two_pi half_pi e ln2 ln10 sqrt2 sqrt5 sqrt_pi phi euler_gamma "
              "max_pos max_neg").split():
    _r = _Record()
    ctypes.pointer(_r)[0] = _Record.in_dll(_lib, "bcd_" + _name)
    globals()[_name] = Number._of(_r)
    __all__.append(_name)
del _op, _name, _r
