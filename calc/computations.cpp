// The one map from a key row's computation to the function that runs it.
// A new computation is a row in tools/skin/layout.py, a function in the
// keys_*.cpp of its kind and its line here; the order is the enum's, and the
// compiler checks it.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

// Ties each computation to its function. The computation field is not used for the lookup, which
// goes by position; it is kept so that in_enum_order can prove each row sits at the index of its
// own enum value.
struct ComputationRow {
    Computation computation;
    // Null only in the None row; run_computation tests for it and never calls through a null
    // pointer.
    ComputeFn run;
};

// Row i must hold the computation whose enum value is i. The array's size is fixed at
// kComputationCount, so an extra row fails to compile. A missing row makes the trailing slots
// value-initialised, with computation 0 and run null, and the order check then rejects them.
constexpr ComputationRow kComputations[kComputationCount] = {
    {Computation::None, nullptr},
    {Computation::Divide, compute_divide},
    {Computation::Multiply, compute_multiply},
    {Computation::Subtract, compute_subtract},
    {Computation::Add, compute_add},
    {Computation::Clear, compute_clear},
    {Computation::Pi, compute_pi},
    {Computation::ConstE, compute_const_e},
    {Computation::Phi, compute_phi},
    {Computation::EulerGamma, compute_euler_gamma},
    {Computation::NegAbs, compute_neg_abs},
    {Computation::PlusMinus, compute_plus_minus},
    {Computation::Abs, compute_abs},
    {Computation::Percent, compute_percent},
    {Computation::Sin, compute_sin},
    {Computation::Cos, compute_cos},
    {Computation::Tan, compute_tan},
    {Computation::Csc, compute_csc},
    {Computation::Sec, compute_sec},
    {Computation::Cot, compute_cot},
    {Computation::Asin, compute_asin},
    {Computation::Acos, compute_acos},
    {Computation::Atan, compute_atan},
    {Computation::Acsc, compute_acsc},
    {Computation::Asec, compute_asec},
    {Computation::Acot, compute_acot},
    {Computation::Sinh, compute_sinh},
    {Computation::Cosh, compute_cosh},
    {Computation::Tanh, compute_tanh},
    {Computation::Csch, compute_csch},
    {Computation::Sech, compute_sech},
    {Computation::Coth, compute_coth},
    {Computation::Asinh, compute_asinh},
    {Computation::Acosh, compute_acosh},
    {Computation::Atanh, compute_atanh},
    {Computation::Acsch, compute_acsch},
    {Computation::Asech, compute_asech},
    {Computation::Acoth, compute_acoth},
    {Computation::Factorial, compute_factorial},
    {Computation::RisingFactorial, compute_rising_factorial},
    {Computation::FallingFactorial, compute_falling_factorial},
    {Computation::Gamma, compute_gamma},
    {Computation::LnGamma, compute_ln_gamma},
    {Computation::Fibonacci, compute_fibonacci},
    {Computation::Int, compute_int},
    {Computation::SignedFrac, compute_signed_frac},
    {Computation::Frac, compute_frac},
    {Computation::Reciprocal, compute_reciprocal},
    {Computation::Ceil, compute_ceil},
    {Computation::Floor, compute_floor},
    {Computation::Log2, compute_log2},
    {Computation::Ln, compute_ln},
    {Computation::Log10, compute_log10},
    {Computation::LogY, compute_log_y},
    {Computation::Pow2, compute_pow2},
    {Computation::Exp, compute_exp},
    {Computation::Pow10, compute_pow10},
    {Computation::YPowX, compute_y_pow_x},
    {Computation::Square, compute_square},
    {Computation::Cube, compute_cube},
    {Computation::XPowY, compute_x_pow_y},
    {Computation::Sqrt, compute_sqrt},
    {Computation::Cbrt, compute_cbrt},
    {Computation::YRoot, compute_y_root},
    {Computation::ToPolar, compute_to_polar},
    {Computation::ToRect, compute_to_rect},
    {Computation::Radius, compute_radius},
    {Computation::Theta, compute_theta},
    {Computation::DegToRad, compute_deg_to_rad},
    {Computation::RadToDeg, compute_rad_to_deg},
    {Computation::DegToGrad, compute_deg_to_grad},
    {Computation::GradToDeg, compute_grad_to_deg},
    {Computation::RadToGrad, compute_rad_to_grad},
    {Computation::Random, compute_random},
};

// Runs at compile time through the static_assert below. It stops at the first row whose
// computation's integer value differs from its index. For example, a row moved from index 4 to
// index 5 fails at index 4.
constexpr bool in_enum_order() {
    for (int i = 0; i < kComputationCount; ++i)
        if (static_cast<int>(kComputations[i].computation) != i) return false;
    return true;
}
// A row added, dropped or swapped out of enum order stops the build here. Without this check, a
// key would silently run its neighbour's function.
static_assert(in_enum_order(), "kComputations must follow the Computation enum");

}  // namespace

// Computation::None (a key that computes nothing) stores nothing.
Outcome run_computation(Computation computation, Operands& c) {
    // The enum value is used directly as the array index, so the lookup is one read with no
    // search. It lands on the right row only because of the order check above.
    const ComputeFn run = kComputations[static_cast<int>(computation)].run;
    // None's null function is not called. The outcome of sci_not_computed() is returned in its
    // place.
    return run ? run(c) : sci_not_computed();
}
