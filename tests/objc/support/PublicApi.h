// Tables of the binding's public classes and adoptions, generated at build
// time from the public headers (PublicApiScan.cpp): a class added to a
// public header joins every test that walks them. Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#include <cstddef>

namespace zub_test {

struct PublicApiClass {
  const char* name;
  Class (*get)();
  // Calls every instance method and property the headers declare for the
  // class (its public superclasses' and adopted protocols' included) on
  // object, which is of that class, each argument a zero of its type (nil for
  // objects and blocks). Results are dropped; owned ones released.
  void (*call_instance_methods)(id object);
  // The class methods and class properties, the same way.
  void (*call_class_methods)();
  // Makes one instance with each initializer the class declares (init
  // aside), arguments zero, hands each made instance and the class's
  // call_instance_methods to each, then releases it.
  void (*make_with_initializers)(void (*each)(id made, void (*call_instance_methods)(id)));
};

struct PublicApiAdoption {
  const char* class_name;
  const char* protocol_name;
  Class (*get_class)();
  // The protocol object of the generated file, in which no class adopts it.
  Protocol* (*get_protocol)();
};

extern const PublicApiClass kPublicApiClasses[];
extern const size_t kPublicApiClassCount;
// Each public class with each protocol it adopts: directly, through a
// public superclass or through a protocol's own protocols.
extern const PublicApiAdoption kPublicApiAdoptions[];
extern const size_t kPublicApiAdoptionCount;

}  // namespace zub_test
