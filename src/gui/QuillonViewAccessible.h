#pragma once

namespace quillon {

// Lets screen readers see the design views through their own accessible interface: named
// after the design and the side shown, with the selection as value and description.
void InstallDesignViewAccessibility();

}  // namespace quillon
