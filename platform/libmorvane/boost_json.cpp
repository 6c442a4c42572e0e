// The one compiled copy of Boost.JSON, shared by the library and the local service.
#include <boost/json/src.hpp>
