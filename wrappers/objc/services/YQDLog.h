// The levels and component masks of the console and file loggers, passed to
// the process-wide log unchanged. Levels: 0 off, 1 errors, 2 and warnings,
// 3 and information, 4 and debug. Component bits: 1 core, 2 support,
// 4 network, 8 wrapper, 16 client, 32 colour, 64 test; 127 all. Until set,
// the console runs at 3 with 127 and the file log at 0.
//
// Any thread: the core's loggers read and write these under their own locks.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDLog : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// The console's level with every component enabled.
+ (void)setConsoleLogLevel:(int)level;
+ (void)setConsoleLogLevel:(int)level enabledComponents:(int)components;
+ (void)setFileLogLevel:(int)level enabledComponents:(int)components;
@end

NS_ASSUME_NONNULL_END
