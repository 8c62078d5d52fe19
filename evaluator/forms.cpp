/*
 * Maps the form name frmEvalTest to a factory creating that window.
 */
#include "evaluator/forms.h"

#include "evaluator/frmEvalTest.h"

namespace evaluator {

calc::FormMap forms()
{
    return {
        {"frmEvalTest", [] { return new frmEvalTest; }},
    };
}

} // namespace evaluator
