/// Registers the components of the services (the ad manager, the cross-promotion and its player,
/// the picture download, the service settings) under their content names.
#pragma once

void registerServicesComponents();
